#pragma once

#include <QPoint>
#include <QString>
#include <memory>

class Form;
class RandomSource;

// The fruit of one question: `count` equal groups of `perGroup` fruits, each
// group one picture.
struct FruitGroups {
    int perGroup = 1;  // 1 to 4; also chooses the picture
    int count = 1;     // 1 to 6

    int total() const { return perGroup * count; }
};

// Draws the fruits in a group (1 to 4) and then the number of groups (1 to 6).
FruitGroups drawFruitGroups(RandomSource& random);

// The hidden image that holds the picture of a group of `perGroup` fruits.
QString fruitSource(int perGroup);

// Where group `index` (from 0) is painted, in twips: three to a row, row by
// row from the top left, the first row at `firstRowTop`.
QPoint fruitGroupPlace(int index, int firstRowTop);

// The two multiplication sentences that describe the groups, such as "3x4=12"
// (fruits per group first) and "4x3=12" (groups first).
struct ProductEquations {
    QString perGroupFirst;
    QString groupsFirst;
};
ProductEquations productEquations(const FruitGroups& groups);

// The sharing question: how many people the fruits go round.
QString sharingSentence(const FruitGroups& groups);
