// The fruit pattern: four rows, each longer than the one above by the step.
#include "questions/random.h"
#include "support.h"

namespace {

// The fruits of the four rows, touching, rows stacked by picture height.
QStringList rows(int step) {
    struct Row { const char* picture; int width, height; };
    const Row fruit[] = {{"numbers.orange", 660, 675}, {"numbers.strawberry", 600, 630},
                         {"numbers.grapes", 600, 705}, {"numbers.cherry", 510, 765}};
    QStringList out;
    int top = 1300;
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 2 + row * step; ++i)
            out << QString("picture %1 %2 %3").arg(fruit[row].picture).arg(700 + fruit[row].width * i).arg(top);
        top += fruit[row].height;
    }
    return out;
}

}  // namespace

TEST(Rule, RowsGrowByTheStepAndTheFruitsTouch) {
    Harness h;
    h.random.script({rndFor(1, 3, 1)});
    Form* w = h.open("rule");
    EXPECT_EQ(drawingOf(w), rows(1));
    EXPECT_EQ(drawingOf(w).size(), 2 + 3 + 4 + 5);
    h.random.script({rndFor(3, 3, 1)});
    h.click(w, "Command1");
    const QStringList drawn = drawingOf(w);
    EXPECT_EQ(drawn, rows(3));
    // Eleven cherries in the last row, the last ending at 6310.
    EXPECT_EQ(drawn.filter("numbers.cherry").size(), 11);
    EXPECT_EQ(drawn.last(), QString("picture numbers.cherry 5800 3310"));
    for (const char* source : {"Image1", "Image2", "Image3", "Image4"})
        EXPECT_FALSE(w->isShown(source)) << source;
    h.answer(w, "output", "3");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
}
