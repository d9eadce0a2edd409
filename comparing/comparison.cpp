#include "comparing/comparison.h"

#include <QString>
#include <algorithm>

#include "questions/numtext.h"
#include "questions/random.h"

namespace {

constexpr int kSmallest = 10;
constexpr int kHowMany = 21;  // 10 to 30

// The digits text of four digits refuses at most three of the twenty-one
// numbers, so a fair source gets past it within a few draws. Only a source
// that keeps repeating refused numbers (a broken or scripted one) would hold
// the window here for good; after this many refusals in a row the smallest
// number that is still allowed is taken instead.
constexpr int kMostRefusals = 1000;

int drawUnlike(const QString& drawn, RandomSource& random) {
    for (int refused = 0; refused < kMostRefusals; ++refused) {
        const int number = random.draw(kHowMany, kSmallest);
        if (!drawn.contains(numtext::plain(number)))
            return number;
    }
    int number = kSmallest;
    while (drawn.contains(numtext::plain(number)))
        ++number;
    return number;
}

}  // namespace

std::vector<int> drawTwoNumbers(RandomSource& random) {
    const int left = random.draw(kHowMany, kSmallest);
    const int right = random.draw(kHowMany, kSmallest);
    return {left, right};
}

std::vector<int> drawThreeNumbers(RandomSource& random) {
    const int first = random.draw(kHowMany, kSmallest);
    QString drawn = numtext::plain(first);
    const int second = drawUnlike(drawn, random);
    drawn += numtext::plain(second);
    const int third = drawUnlike(drawn, random);
    return {first, second, third};
}

bool isLargest(std::span<const int> numbers, std::size_t panel) {
    for (std::size_t k = 0; k < numbers.size(); ++k)
        if (k != panel && numbers[k] >= numbers[panel])
            return false;
    return panel < numbers.size();
}

bool allEqual(std::span<const int> numbers) {
    return std::adjacent_find(numbers.begin(), numbers.end(), std::not_equal_to<>()) == numbers.end();
}

QPointF dotCentre(int index, int step) { return {(index % 5) * step + 300.0, (index / 5) * step + 300.0}; }

bool isWantedGroup(Wanted wanted, int chosen, int other) {
    return wanted == Wanted::More ? chosen > other : chosen < other;
}

bool isALittleMore(int radishes, int peppers) { return peppers - radishes <= 15; }
