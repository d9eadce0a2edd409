#pragma once

#include "exercise/setoften.h"
#include "platform/form.h"

// How a window takes its leave: hidden windows keep their state between
// visits, unloaded ones lose it.
enum class OnExit { Hide, Unload };

// A window's row of the exercise conventions: which controls play which role,
// which texts it uses, and where its way back leads.
struct Conventions {
    const char* feedback = "Label2";
    const char* wrongText = "错了,重新输入!";
    bool answerOpenFlag = true;  // false: a right answer leaves the question open
    bool sound = true;           // the window has the sound player `mciwave`
    const char* next = "Command1";
    const char* help = nullptr;  // the help control, when the window has one
    const char* helpText = nullptr;
    const char* exit = "Command2";
    OnExit onExit = OnExit::Unload;
    const char* backTo = nullptr;
    SetOfTen::Texts praise = {};
};

// What every exercise window shares: set-up on Activate, the set of ten,
// the feedback texts, the sound cue, help and the way back.
class Exercise : public Form {
public:
    Exercise(const FormRow& form, std::span<const ControlRow> layout, const Conventions& conventions);

    // Opens the sound player, starts a new set of ten, lets the window set its
    // starting values and poses the first question.
    void activate() final;

    bool isAnswerOpen() const { return m_answerOpen; }
    int rightCount() const { return m_rightCount.count(); }

protected:
    // The window's own starting values, set before the first question.
    virtual void start() {}
    virtual void newQuestion() = 0;
    // Closes the question file of the windows that read one.
    virtual void closeQuestionFile() {}

    // Judges a typed answer: does nothing after the question was answered
    // (where the window keeps that flag), else praises or says it is wrong.
    void judge(bool matched);
    // A counted right answer: praise, the sound cue, the set of ten.
    void rightAnswer();
    void wrongAnswer(const char* text = nullptr);
    void setFeedback(const QString& text);
    void openQuestion() { m_answerOpen = true; }
    void closeQuestion() { m_answerOpen = false; }
    void showHelp();
    // The way back: close the player (and question file), hide or unload, and
    // show the menu that opened the window.
    void leave();

    const Conventions& conventions() const { return m_conventions; }

private:
    const Conventions& m_conventions;
    SetOfTen m_rightCount;
    bool m_answerOpen = false;
};
