#pragma once

#include <QPointF>
#include <span>
#include <vector>

class RandomSource;

// The rules of the windows that compare numbers and groups, without widgets.

// Two numbers from 10 to 30, drawn independently: they may be equal.
std::vector<int> drawTwoNumbers(RandomSource& random);

// Three numbers from 10 to 30. The digits of each number drawn are written
// one after another; a later number is drawn again for as long as its digits
// occur anywhere in that text. So the three always differ, and a number
// formed across the seam of the first two (2 and 1 of 12 and 15, say, for
// 21) is refused as well.
std::vector<int> drawThreeNumbers(RandomSource& random);

// A panel is the right choice when its number is larger than every other
// panel's number; with equal numbers no panel is.
bool isLargest(std::span<const int> numbers, std::size_t panel);
bool allEqual(std::span<const int> numbers);

// The centre of dot `index` (from 0) on a panel, in twips: rows of five,
// `step` apart, the first dot centred at (300, 300).
QPointF dotCentre(int index, int step);

// Which of two groups the child is asked to pick.
enum class Wanted { More, Fewer };

// Whether the group of `chosen` things is the one asked for, against the
// other group of `other`; equal groups are never.
bool isWantedGroup(Wanted wanted, int chosen, int other);

// Up to 15 more green peppers than radishes is "a little more", 16 or more
// is "much more".
bool isALittleMore(int radishes, int peppers);
