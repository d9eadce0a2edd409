#pragma once

#include <span>

#include "platform/pictures.h"

namespace art {

using Artwork = pictures::Artwork;

// The program's pictures, in groups by the windows that use them; the
// picture library looks them up by name.
std::span<const Artwork> artworks();         // menus, emblem, calculation drills
std::span<const Artwork> numberArtworks();   // numbers and patterns
std::span<const Artwork> comparingArtworks();
std::span<const Artwork> wordProblemArtworks();

}  // namespace art
