/*
 * Lists the menu, emblem and calculation-drill pictures as one fixed table: each entry gives a
 * name, its design width and height, and the painter from painters.h that draws it; artworks()
 * hands the table out for the picture library to look up by name.
 */
#include <array>

#include "assets/art/art.h"
#include "assets/art/painters.h"

namespace art {

namespace {

using namespace painters;

// The three backgrounds leave the fourth place nullptr and give their painter fifth; every other
// entry names its painter fourth.
constexpr std::array kArtworks{
    Artwork{"mathfirst.background", 389, 324, nullptr, startBackground},
    Artwork{"mathmain.background", 392, 302, nullptr, menuBackground},
    Artwork{"submenu.background", 261, 247, nullptr, clothBackground},
    Artwork{"leaf.purple", 60, 50, purpleLeaf},
    Artwork{"icon", 32, 32, windowIcon},
    Artwork{"division", 22, 21, divisionSign},
    Artwork{"speaker", 28, 28, speakerButton},
    Artwork{"readaloud.on", 28, 28, readAloudOn},
    Artwork{"readaloud.off", 28, 28, readAloudOff},
    Artwork{"fruit.banana", 100, 44, banana},
    Artwork{"fruit.oranges", 60, 55, oranges},
    Artwork{"fruit.apples3", 86, 54, threeApples},
    Artwork{"fruit.strawberries", 90, 69, strawberries},
    Artwork{"apple", 28, 39, apple},
    Artwork{"basket.0", 150, 86, basket0},
    Artwork{"basket.1", 150, 86, basket1},
    Artwork{"basket.2", 150, 86, basket2},
    Artwork{"basket.3", 150, 86, basket3},
    Artwork{"basket.4", 149, 84, basket4},
    Artwork{"basket.5", 149, 84, basket5},
    Artwork{"radish", 40, 46, radish},
    Artwork{"rabbit.right", 80, 71, rabbitRight},
    Artwork{"rabbit.left", 80, 71, rabbitLeft},
    Artwork{"icon.apple", 32, 32, appleIcon},
    Artwork{"icon.radish", 32, 32, radishIcon},
};

}  // namespace

// The span views the namespace-scope table, so it stays valid for the program's whole run.
std::span<const Artwork> artworks() { return kArtworks; }

}  // namespace art
