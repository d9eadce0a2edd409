#include "assets/art/art.h"

namespace art {

std::span<const Artwork> numberArtworks() { return {}; }

}  // namespace art
