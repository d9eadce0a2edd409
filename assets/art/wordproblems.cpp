#include <array>

#include "assets/art/art.h"
#include "assets/art/waterside.h"

namespace art {

namespace {

using namespace painters;

constexpr std::array kWordProblemArtworks{
    Artwork{"boat.sea", 600, 398, openSea},
    Artwork{"boat.rowing", 90, 54, rowingBoat},
    Artwork{"count3.lake", 640, 480, mountainLake},
    Artwork{"count3.duck", 50, 25, toyDuck},
};

}  // namespace

std::span<const Artwork> wordProblemArtworks() { return kWordProblemArtworks; }

}  // namespace art
