#include <QLineEdit>
#include <QTest>
#include <functional>

#include "exercise/exercise.h"
#include "harness.h"
#include "platform/barchart.h"
#include "questions/random.h"
#include "shell/navigation.h"
#include "shell/program.h"

namespace {

// How a child gives a wrong answer in a window, and what the window says.
struct WrongAnswer {
    std::function<void(Harness&, Form*)> give;
    QString text;  // empty: the window has no wrong-answer text
};

const QString kTyped = QStringLiteral("错了,重新输入!");
const QString kChosen = QStringLiteral("错了,重新选择!");
const QString kTypedWide = QStringLiteral("错了，重新输入！");
const QString kChosenWide = QStringLiteral("错了，重新选择！");

// No question in the program has 999 for its answer.
WrongAnswer typed(const char* box, const QString& text = kTyped) {
    return {[box](Harness& h, Form* w) { h.answer(w, box, "999"); }, text};
}

// Clicks every one of the choices: whatever the question, at least one of
// them is wrong, and the last wrong one leaves its text.
WrongAnswer choices(QStringList controls, const QString& text) {
    return {[controls, text](Harness& h, Form* w) {
                for (const QString& c : controls) {
                    h.click(w, c);
                    if (h.text(w, static_cast<Exercise*>(w)->conventions().feedback) == text)
                        return;
                }
            },
            text};
}

// The windows whose wrong answer is not a number typed into `output`.
const std::map<QString, WrongAnswer>& wrongAnswers() {
    static const std::map<QString, WrongAnswer> all = {
        {"digit2", typed("output1")},
        {"neighbour", typed("input1")},
        {"tianshu", typed("input2")},
        {"rule2", typed("input1")},
        {"compare", choices({"Picture1", "Picture2", "Label3"}, kChosen)},
        {"comp3", choices({"Picture1", "Picture2", "Picture3"}, kChosen)},
        {"contrast", choices({"Picture1", "Picture2", "Label4"}, kTypedWide)},
        {"comp5", choices({"Image1", "Image2", "Label4"}, kTypedWide)},
        {"comp6", choices({"Label10", "Label20"}, kTyped)},
        {"paixu",
         {[](Harness& h, Form* w) {
              for (int k = 1; k <= 5 && h.text(w, "Label2") != kChosenWide; ++k)
                  h.drag(w, QStringLiteral("Label0%1").arg(k), {"Label11"});
          },
          kChosenWide}},
        // Cards that are not asked for take no colour and say nothing.
        {"findnum", {}},
        {"comp4", {}},
        {"chart",
         {[](Harness& h, Form* w) {
              BarChart* bars = w->chart("MSChart1");
              for (int series = 1; series <= 4 && h.text(w, "Label7") != kChosen; ++series)
                  QTest::mouseClick(bars, Qt::LeftButton, {}, bars->barCentre(series));
          },
          kChosen}},
    };
    return all;
}

const MenuLink* linkTo(const QString& window) {
    for (const MenuLink& link : menuLinks())
        if (link.action == MenuLink::Action::Open && window == QLatin1String(link.target))
            return &link;
    return nullptr;
}

}  // namespace

// Every exercise of the program opens from its menu button, says so when it
// is given a wrong answer, poses a next question, and leads back through its
// own "退出" to the menu the map names, hidden or unloaded as the map says.
// Names are checked strictly here, so a window with a misspelt control name
// stops this test.
TEST(EveryExercise, OpensAnswersWrongMovesOnAndLeavesTheWayTheMapSays) {
    Harness h;
    h.random.script({0.13, 0.71, 0.42, 0.9, 0.27, 0.55, 0.05, 0.83, 0.36, 0.64});
    for (const WindowRow& row : exercises()) {
        const QString name = QString::fromUtf8(row.name);
        SCOPED_TRACE(row.name);
        const MenuLink* link = linkTo(name);
        ASSERT_NE(link, nullptr);
        Form* menu = h.open(link->menu);
        EXPECT_EQ(h.text(menu, link->button), QString::fromUtf8(row.caption));
        h.click(menu, link->button);
        EXPECT_EQ(h.forms.visible(), QStringList{name});
        auto* form = dynamic_cast<Exercise*>(h.form(name));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), name);
        // A copy: leaving may unload the window.
        const Conventions c = form->conventions();

        auto listed = wrongAnswers().find(name);
        const WrongAnswer wrong = listed != wrongAnswers().end() ? listed->second : typed("output");
        if (wrong.give) {
            wrong.give(h, form);
            EXPECT_EQ(h.text(form, c.feedback), wrong.text);
            EXPECT_FALSE(h.sounds.contains("play"));
        }
        h.click(form, c.next);
        EXPECT_EQ(h.text(form, c.feedback), QString()) << "after 下一题";

        const FormManager::WayBack* way = h.forms.wayBack(name);
        ASSERT_NE(way, nullptr);
        EXPECT_EQ(way->backTo, QString::fromUtf8(link->menu));
        h.click(form, c.exit);
        h.settle();
        EXPECT_EQ(h.forms.visible(), QStringList{way->backTo});
        EXPECT_EQ(h.forms.isLoaded(name), way->onExit == OnExit::Hide);
        EXPECT_EQ(h.sounds.endsWith("close"), c.sound);
        h.forms.hide(way->backTo);
        h.sounds.clear();
    }
}
