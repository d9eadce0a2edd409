#include <array>

#include "assets/art/art.h"
#include "assets/art/pineneedles.h"
#include "assets/art/toyduck.h"

namespace art {

namespace {

using namespace painters;

constexpr std::array kArtworks{
    Artwork{"comp4.duck", 145, 142, toyDuck},
    Artwork{"comp5.background", 638, 432, pineNeedles},
};

}  // namespace

std::span<const Artwork> comparingArtworks() { return kArtworks; }

}  // namespace art
