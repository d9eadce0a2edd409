#include "assets/art/art.h"

namespace art {

std::span<const Artwork> wordProblemArtworks() { return {}; }

}  // namespace art
