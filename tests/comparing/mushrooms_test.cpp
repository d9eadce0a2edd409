// Black and white mushrooms: which are fewer.
#include <vector>

#include "harness.h"
#include "platform/controls.h"
#include "questions/random.h"

// Two scripted values feed the opening draw. Each pass then scripts a black and a white count that
// sum to six, so every count from 1 to 5 is checked for both colours, e.g. black 2 with white 4.
TEST(Comp5, EachCountShowsItsMushrooms) {
    const std::vector<QStringList> shown = {
        {"1"}, {"1", "3"}, {"1", "2", "3"}, {"1", "2", "4", "5"}, {"1", "2", "3", "4", "5"}};
    Harness h;
    h.random.script({rndFor(1, 5, 1), rndFor(1, 5, 1)});
    Form* w = h.open("comp5");
    EXPECT_EQ(w->windowTitle(), QString("白蘑菇和黑蘑菇哪个少?"));
    for (int black = 1; black <= 5; ++black) {
        const int white = 6 - black;
        h.random.script({rndFor(black, 5, 1), rndFor(white, 5, 1)});
        h.click(w, "Command1");
        for (int place = 1; place <= 5; ++place) {
            const QString p = QString::number(place);
            // Image1 plus a place is a black mushroom and Image2 plus a place a white one; shown[n
            // - 1] lists the places that count n uses.
            EXPECT_EQ(w->isShown("Image1" + p), shown[black - 1].contains(p)) << black << " black, place " << place;
            EXPECT_EQ(w->isShown("Image2" + p), shown[white - 1].contains(p)) << white << " white, place " << place;
        }
    }
    EXPECT_EQ(w->image("Image13")->picture(), QString("comp5.black"));
    EXPECT_EQ(w->image("Image25")->picture(), QString("comp5.white"));
    EXPECT_TRUE(w->isShown("Image1"));
    EXPECT_TRUE(w->isShown("Image2"));
}
