// What the windows of numbers and patterns share: how they are opened and
// left, the set of ten and the sound cue, and the matching of typed answers.
#include <vector>

#include "questions/random.h"
#include "support.h"

namespace {

struct Window {
    const char* name;
    const char* caption;
    const char* menu;    // the menu that opens it, and its button
    const char* button;
    bool hidden;         // hidden on "退出" (else unloaded)
    const char* back;    // the menu "退出" leads to
    bool answerOpen;     // a right answer closes the question
    const char* first;   // the box the keyboard focus starts in
    const char* box;     // the box whose right answer counts
    const char* feedback;
    std::vector<double> draws;  // random values posing one question
    const char* right;          // its answer as the child types it
    std::vector<const char*> wrong;
};

const std::vector<Window>& windows() {
    static const std::vector<Window> all = {
        {"countnum", "数青蛙", "number", "Command1", false, "number", true, "output", "output", "Label3", {rndFor(7, 40, 1)},
         "7", {"07", " 7", "7 ", "７", "8", ""}},
        {"count2", "数鸭子", "number", "Command2", true, "number", true, "output", "output", "Label2", {rndFor(10, 10, 1)},
         "10", {"010", "10 ", "1", ""}},
        {"digit2", "认识两位数", "number", "Command3", false, "number", false, "output1", "output2", "Label2",
         {rndFor(4, 9, 1), rndFor(3, 9, 1)}, "3", {"03", " 3", "4", "43", ""}},
        {"abacus", "算盘", "mathmain", "Command4", true, "mathmain", true, "output", "output", "Label4",
         {rndFor(0, 10, 0), rndFor(5, 10, 0)}, "5", {"05", " 5", "50", ""}},
        {"neighbour", "相邻数", "rule1", "Command3", true, "rule1", true, "input1", "input2", "Label4", {rndFor(37, 98, 1)},
         "38", {"038", "38 ", "36", ""}},
        {"tianshu", "按规律填写数字", "rule1", "Command4", false, "rule1", false, "input2", "input5", "Label2",
         {rndFor(10, 95, 1), rndFor(1, 2, 1)}, "14", {"014", " 14", "13", ""}},
        {"rule2", "按规律填写门牌号", "rule1", "Command2", false, "rule1", false, "input1", "input3", "Label2",
         {rndFor(70, 61, 10), rndFor(4, 4, 1)}, "90", {"090", "90 ", "82", ""}},
        {"rule", "找规律", "rule1", "Command1", false, "rule1", true, "output", "output", "Label2", {rndFor(2, 3, 1)}, "2",
         {"02", " 2", "3", ""}},
    };
    return all;
}

Form* openFromMenu(Harness& h, const Window& w) {
    h.click(h.open(w.menu), w.button);
    return h.form(w.name);
}

}  // namespace

// Each window opens from its menu button with its sound player opened, and
// "退出" closes the player, hides or unloads the window and shows its menu.
// A second visit poses a new question and starts a new set of ten; a hidden
// window is the same window again.
TEST(NumberWindows, OpenFromTheirMenuAndLeaveTheWayTheyCame) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        Harness h;
        h.random.script(w.draws);
        Form* form = openFromMenu(h, w);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(h.forms.visible(), QStringList{w.name});
        EXPECT_EQ(form->windowTitle(), QString(w.caption));
        EXPECT_EQ(h.sounds, QStringList{openCommand()});
        EXPECT_EQ(form->focusWidget(), form->control(w.first));
        h.answer(form, w.box, w.right);
        EXPECT_EQ(h.text(form, w.feedback), praise(1));

        h.click(form, "Command2");
        h.settle();
        EXPECT_EQ(h.sounds.last(), QString("close"));
        EXPECT_EQ(h.forms.visible(), QStringList{w.back});
        EXPECT_EQ(h.forms.isLoaded(w.name), w.hidden);

        const std::size_t drawn = h.random.used();
        Form* again = openFromMenu(h, w);
        EXPECT_EQ(h.random.used(), drawn + w.draws.size());  // a new question
        if (w.hidden) {
            EXPECT_EQ(again, form);
        }
        EXPECT_EQ(h.text(again, w.feedback), QString());
        EXPECT_EQ(h.text(again, w.box), QString());
        h.answer(again, w.box, w.right);
        EXPECT_EQ(h.text(again, w.feedback), praise(1));
        EXPECT_EQ(h.sounds.count(openCommand()), 2);
    }
}

// Exact-text match: only the digits of the answer, nothing around them.
// Wrong answers are neither counted nor sounded and leave the text typed.
TEST(NumberWindows, OnlyTheAnswerInPlainDigitsIsRight) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        Harness h;
        h.random.script(w.draws);
        Form* form = h.open(w.name);
        for (const char* typed : w.wrong) {
            // Put in whole: the full-width digit has no key of its own.
            form->textBox(w.box)->setText(QString::fromUtf8(typed));
            h.enter(form, w.box);
            EXPECT_EQ(h.text(form, w.feedback), kWrong) << typed;
            EXPECT_EQ(h.text(form, w.box), QString::fromUtf8(typed));
        }
        EXPECT_TRUE(cues(h).isEmpty());
        h.answer(form, w.box, w.right);
        EXPECT_EQ(h.text(form, w.feedback), praise(1));
        EXPECT_EQ(cues(h), (QStringList{"play", "prev"}));
    }
}

// Ten right answers make a set: 第1 to 第9, then a hundred points, then 第1
// again, each with the sound. Where a right answer closes the question,
// further Enter presses do nothing until "下一题"; elsewhere each counts.
TEST(NumberWindows, CountRightAnswersInSetsOfTen) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        Harness h;
        h.random.script(w.draws);
        Form* form = h.open(w.name);
        for (int n = 1; n <= 11; ++n) {
            if (w.answerOpen && n > 1)
                h.click(form, "Command1");
            h.answer(form, w.box, w.right);
            EXPECT_EQ(h.text(form, w.feedback), n == 10 ? kHundred : praise(n % 10)) << n;
        }
        EXPECT_EQ(cues(h).size(), 22);
        h.enter(form, w.box);
        h.answer(form, w.box, w.wrong.front());
        if (w.answerOpen) {
            EXPECT_EQ(h.text(form, w.feedback), praise(1));
            EXPECT_EQ(cues(h).size(), 22);
        } else {
            EXPECT_EQ(h.text(form, w.feedback), kWrong);
            EXPECT_EQ(cues(h).size(), 24);  // the first Enter counted again
        }
        // "下一题" drops the question and keeps the count.
        h.click(form, "Command1");
        EXPECT_EQ(h.text(form, w.feedback), QString());
        h.answer(form, w.box, w.right);
        EXPECT_EQ(h.text(form, w.feedback), praise(w.answerOpen ? 2 : 3));
    }
}
