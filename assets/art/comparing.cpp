#include "assets/art/art.h"

namespace art {

std::span<const Artwork> comparingArtworks() { return {}; }

}  // namespace art
