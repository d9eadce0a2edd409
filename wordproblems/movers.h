#pragma once

#include <array>
#include <vector>

// Of a row of five pictures, the ones that move when 1 to 5 of them move.
// `places` gives, for each count, the places (1 to 5) of the movers as a run
// of digits, in the order they are moved.
inline std::vector<const char*> movers(const std::array<const char*, 5>& names,
                                       const std::array<const char*, 5>& places, int count) {
    std::vector<const char*> moving;
    if (count < 1 || count > 5)
        return moving;
    for (const char* place = places[count - 1]; *place; ++place)
        moving.push_back(names[*place - '1']);
    return moving;
}
