#include "comparing/groupchoice.h"

#include <QLineEdit>
#include <cstdlib>

#include "questions/random.h"
#include "platform/services.h"

namespace {
// A wrong click speaks of typing, with full-width punctuation, unlike the
// window's text for a wrong difference.
const char* const kWrongClick = "错了，重新输入！";
}

GroupChoice::GroupChoice(const GroupSetup& setup)
    : Exercise(setup.form, setup.layout, setup.conventions), m_setup(setup) {
    onClick(setup.groups[0], [this] { chooseGroup(0); });
    onClick(setup.groups[1], [this] { chooseGroup(1); });
    onClick("Label4", [this] { chooseEqual(); });
    answerBox("output", setup.rule, [this] { return m_answer; });
}

void GroupChoice::newQuestion() {
    setShown("Label2", false);
    setShown("output", false);
    // The box is shown once the right group is chosen, and takes the caret then.
    startQuestion(Caret::Stays);
    m_counts[0] = services().random->draw(m_setup.largest, 1);
    m_counts[1] = services().random->draw(m_setup.largest, 1);
    showGroups();
}

// The click does not look at the open-question flag: choosing the right
// group again after the difference was answered shows the box again and
// wipes the praise, though Enter then does nothing.
void GroupChoice::chooseGroup(int group) {
    if (!isWantedGroup(m_setup.wanted, m_counts[group], m_counts[1 - group])) {
        wrongAnswer(kWrongClick);
        return;
    }
    m_answer = std::abs(m_counts[0] - m_counts[1]);
    setFeedback({});
    setShown("Label2", true);
    setShown("output", true);
    setFocusTo("output");
}

// Equal groups are answered by this click alone, as often as it is clicked;
// the flag that guards the typed difference stays as it was.
void GroupChoice::chooseEqual() {
    if (m_counts[0] != m_counts[1]) {
        wrongAnswer(kWrongClick);
        return;
    }
    const bool open = isAnswerOpen();
    rightAnswer();
    if (open)
        openQuestion();
    textBox("output")->clear();
}
