/*
 * Lists the pictures of the word problems, each under a name with its design width and height and
 * the painter that draws it. The pictures that fill a window, such as the sea and the lake, pass
 * nullptr and put their painter, which also takes the whole area, in the slot after it.
 */
#include <array>

#include "assets/art/art.h"
#include "assets/art/classroom.h"
#include "assets/art/numberart.h"
#include "assets/art/waterside.h"

namespace art {

namespace {

using namespace painters;

// The element type and the count of fifteen are deduced from the list.
constexpr std::array kWordProblemArtworks{
    Artwork{"sum.paper", 640, 480, nullptr, greyPaper},
    Artwork{"sum.flower", 60, 63, yellowLily},
    Artwork{"lack.flower", 50, 60, sunflower},
    Artwork{"lack.violet", 50, 51, violet},
    Artwork{"remain.heart", 57, 57, heartOnWhite},
    Artwork{"remain.heart.icon", 32, 32, heartIcon},
    Artwork{"book.case", 114, 228, bookcase},
    Artwork{"book.spines", 32, 32, bookSpines},
    Artwork{"book.spines2", 32, 32, bookSpinesReordered},
    Artwork{"book.bag", 70, 82, schoolBag},
    Artwork{"boat.sea", 600, 398, nullptr, openSea},
    Artwork{"boat.rowing", 90, 54, rowingBoat},
    // The same boat further off, two thirds of its size.
    Artwork{"boat.far", 60, 36, rowingBoat},
    Artwork{"count3.lake", 640, 480, nullptr, mountainLake},
    Artwork{"count3.duck", 50, 25, toyDuck},
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
std::span<const Artwork> wordProblemArtworks() { return kWordProblemArtworks; }

}  // namespace art
