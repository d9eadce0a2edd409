/*
 * Lists the pictures of the comparing windows, each with its name, design width, design height and
 * painter, in a fixed table that comparingArtworks hands out as a span.
 */
#include <array>

#include "assets/art/art.h"
#include "assets/art/classroom.h"
#include "assets/art/comparingpainters.h"
#include "assets/art/painters.h"
#include "assets/art/toyduck.h"

namespace art {

namespace {

using namespace painters;

// The painters that also take the whole rectangle, calmSea and pineNeedles, go in the fifth slot
// with nullptr in the fourth.
constexpr std::array kComparing{
    Artwork{"compare.sea", 485, 426, nullptr, calmSea},
    Artwork{"contrast.flower", 60, 63, yellowLily},
    Artwork{"contrast.radish", 60, 65, radish},
    Artwork{"comp5.pineneedles", 638, 432, nullptr, pineNeedles},
    Artwork{"comp5.black", 50, 48, blackMushroom},
    Artwork{"comp5.white", 40, 36, whiteMushroom},
    Artwork{"comp6.radish", 40, 54, radish},
    Artwork{"comp6.pepper", 30, 27, greenPepper},
    Artwork{"comp4.duck", 145, 142, cardDuck},
};

}  // namespace

std::span<const Artwork> comparingArtworks() { return kComparing; }

}  // namespace art
