/*
 * Draws the four class sizes for a chart question and judges a clicked bar: a number outside 1 to
 * 4 is never largest, and tied classes all count.
 */
#include "wordproblems/classsizes.h"

#include <algorithm>

#include "questions/random.h"

bool ClassSizes::isLargest(int number) const {
    if (number < 1 || number > static_cast<int>(sizes.size()))
        return false;
    return sizes[static_cast<std::size_t>(number - 1)] == *std::max_element(sizes.begin(), sizes.end());
}

ClassSizes drawClassSizes(RandomSource& random) {
    ClassSizes drawn;
    for (int& size : drawn.sizes)
        size = random.draw(31, 20);
    return drawn;
}
