/*
 * Lists the number and pattern pictures, each with a name, a size and its painter, and hands them
 * out as one read-only span.
 */
#include <array>

#include "assets/art/art.h"
#include "assets/art/numberart.h"

namespace art {

namespace {

using namespace painters;

// The river and the cloth leave the plain painter null and pass instead a painter that also takes
// the whole area to fill.
constexpr std::array kArtworks{
    Artwork{"numbers.frog", 40, 56, frog},
    Artwork{"numbers.duck", 50, 25, toyDuck},
    Artwork{"numbers.river", 640, 512, nullptr, riverScene},
    Artwork{"numbers.cloth", 756, 512, nullptr, denimBackground},
    Artwork{"numbers.star", 56, 57, redStar},
    Artwork{"numbers.house", 95, 60, house},
    Artwork{"numbers.orange", 44, 45, patternOrange},
    Artwork{"numbers.strawberry", 40, 42, patternStrawberry},
    Artwork{"numbers.grapes", 40, 47, grapes},
    Artwork{"numbers.cherry", 34, 51, cherry},
};

}  // namespace

std::span<const Artwork> numberArtworks() { return kArtworks; }

}  // namespace art
