// Counting ducks on the river.
#include "questions/random.h"
#include "support.h"

TEST(Count2, TheFirstDucksOfTheListFloatAtTheirPlaces) {
    struct Place { const char* duck; int left, top; };
    // Places are in design units, fifteen to a pixel, and every duck is 750 by 375.
    const Place places[] = {{"Image1", 2520, 6600}, {"Image2", 5280, 5880}, {"Image3", 4200, 5520},
                            {"Image4", 2760, 4920}, {"Image5", 720, 6480},  {"Image6", 7680, 6480},
                            {"Image7", 1560, 5880}, {"Image8", 3960, 6360}, {"Image9", 2520, 5640},
                            {"Image10", 6480, 6120}};
    Harness h;
    // Ten ducks, the top of the draw's range, so every place is shown and can be checked.
    h.random.script({rndFor(10, 10, 1)});
    Form* w = h.open("count2");
    for (const Place& p : places) {
        EXPECT_TRUE(w->isShown(p.duck)) << p.duck;
        EXPECT_EQ(w->designRect(p.duck), QRect(p.left, p.top, 750, 375)) << p.duck;
    }
    // The next question hides the ducks it does not need.
    for (const int count : {1, 4}) {
        // Each click draws a new count; with one duck and then four, every duck past the count
        // must be hidden.
        h.random.script({rndFor(count, 10, 1)});
        h.click(w, "Command1");
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(w->isShown(QString("Image%1").arg(k)), k <= count) << count << " ducks, duck " << k;
    }
    // The last question posed four ducks, so "4" is the first right answer.
    h.answer(w, "output", "4");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
}
