#pragma once

#include <functional>
#include <vector>

#include "exercise/setoften.h"
#include "platform/form.h"

// A window's row of the exercise conventions: which controls play which role
// and which texts it uses. Where its "退出" leads is the navigation map's.
struct Conventions {
    const char* feedback = "Label2";
    const char* wrongText = "错了,重新输入!";
    bool answerOpenFlag = true;  // false: a right answer leaves the question open
    bool sound = true;           // the window has the sound player `mciwave`
    bool soundOnTenth = true;    // false: the hundred points come without the cue
    const char* next = "Command1";
    const char* help = nullptr;  // the help control, when the window has one
    const char* helpText = nullptr;
    const char* exit = "Command2";
    SetOfTen::Texts praise = {};
};

// What every exercise window shares: set-up on Activate, the set of ten,
// the feedback texts, step boxes, the sound cue, help and the way back.
class Exercise : public Form {
public:
    Exercise(const FormRow& form, std::span<const ControlRow> layout, const Conventions& conventions);

    // Opens the sound player, starts a new set of ten, lets the window set its
    // starting values and poses the first question.
    void activate() final;

    bool isAnswerOpen() const { return m_answerOpen; }
    // The window's row of the conventions: its feedback label, texts and
    // the controls of "下一题", "帮助" and "退出".
    const Conventions& conventions() const { return m_conventions; }
    // What the speaker reads now: the question as a teacher would say it.
    // By default the labels on the answer boxes' line, in words; a window
    // whose question is in pictures says its own.
    virtual QString sentence() const;
    int rightCount() const { return m_rightCount.count(); }

    // How a typed text is held against the expected number.
    using Rule = bool (*)(const QString& typed, double answer);
    // Where a new question puts the caret.
    enum class Caret { FirstBox, Stays };

protected:
    // The window's own starting values, set before the first question.
    virtual void start() {}
    // Poses a question: the first of every showing, and by default the next.
    virtual void newQuestion() = 0;
    // "下一题": a window whose next question is posed differently from the
    // first of a showing gives its own.
    virtual void nextQuestion() { newQuestion(); }
    // Closes the question file of the windows that read one.
    virtual void closeQuestionFile() {}

    // Enter in `box` judges its text by `rule` against `expected()` and counts
    // a right answer in the set of ten.
    void answerBox(const char* box, Rule rule, std::function<double()> expected);
    // The same, for answers that are not one number (an equation, one of
    // several): `matches` says whether the typed text is right.
    void answerBox(const char* box, std::function<bool(const QString& typed)> matches);
    // A step box: Enter judges this box alone. A match says "对了，继续做！" and
    // moves on to `nextBox`; it neither counts, nor sounds, nor closes the
    // question.
    void stepBox(const char* box, const char* nextBox, Rule rule, std::function<double()> expected);

    // Starts a question: opens it for its answer, clears the feedback and
    // every answer box and step box, and puts the caret into the first of
    // them (in the order they were named), so that the child can type at
    // once. `Caret::Stays` for a window whose box is not yet shown.
    void startQuestion(Caret caret = Caret::FirstBox);

    // Judges an answer: does nothing after the question was answered (where
    // the window keeps that flag), else praises or says it is wrong.
    void judge(bool matched);
    // A counted right answer: praise, the sound cue, the set of ten, then
    // what the window adds in `rewarded`.
    void rightAnswer();
    // What a window adds to a counted right answer, after its praise;
    // `hundred` when it was the tenth of a set.
    virtual void rewarded(bool hundred) { (void)hundred; }
    void wrongAnswer(const char* text = nullptr);
    // Shows a feedback text, and reads it when every feedback is read aloud.
    void setFeedback(const QString& text);
    void openQuestion() { m_answerOpen = true; }
    void closeQuestion() { m_answerOpen = false; }
    void showHelp();
    // The way back: close the player (and question file), then hide or unload
    // the window and show the menu that opened it, as the navigation map says.
    void leave();

private:
    // A question just posed is read when every question is read aloud.
    void posed();
    // Kept by value: a window may describe itself with a temporary.
    Conventions m_conventions;
    SetOfTen m_rightCount;
    // The answer and step boxes, in the order they were named.
    std::vector<QString> m_answerBoxes;
    bool m_answerOpen = false;
};
