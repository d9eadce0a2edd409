#include <QLineEdit>

#include "exercise/registry.h"
#include "harness.h"

// Every exercise of the program opens, takes an answer, and leads back to a
// menu, leaving exactly one window on the screen.
TEST(EveryExercise, OpensAnswersAndLeaves) {
    Harness h;
    for (const ExerciseEntry& e : exercises()) {
        SCOPED_TRACE(e.name);
        Form* form = h.open(e.name);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), QString(e.name));
        EXPECT_EQ(h.forms.visible(), QStringList{e.name});
        if (form->textBox("output"))
            h.answer(form, "output", "1");
        form->close();
        h.settle();
        const QStringList shown = h.forms.visible();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_NE(shown.first(), QString(e.name));
        EXPECT_EQ(h.sounds.last(), QString("close"));
        h.forms.hide(shown.first());
    }
}
