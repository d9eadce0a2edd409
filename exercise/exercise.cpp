/*
 * Shared behaviour of the exercise windows: the constructor wires the next, help and exit controls
 * and the speaker, activate restarts the set of ten and poses the first question, and answer and
 * step boxes judge their text on Enter. judge leads to rightAnswer or wrongAnswer; rightAnswer
 * counts the answer, shows and reads the praise, sounds the cue, closes the question and then
 * calls rewarded. m_answerOpen is opened by startQuestion and closed by a right answer.
 */
#include "exercise/exercise.h"

#include <QLineEdit>

#include "exercise/layoutsentence.h"
#include "exercise/readaloud.h"
#include "platform/formmanager.h"
#include "questions/programfiles.h"
#include "platform/services.h"

namespace {
const QString kHelpTitle = QStringLiteral("操作方法");
const QString kStepText = QStringLiteral("对了，继续做！");
}

Exercise::Exercise(const FormRow& form, std::span<const ControlRow> layout, const Conventions& conventions)
    : Form(form, layout), m_conventions(conventions), m_rightCount(conventions.praise) {
    // Every control the conventions name must be there.
    control(QString::fromUtf8(m_conventions.feedback));
    if (m_conventions.sound)
        sound();
    // Next: the window's own nextQuestion runs, then the fresh question is read when reading aloud
    // is on.
    onClick(QString::fromUtf8(m_conventions.next), [this] {
        nextQuestion();
        posed();
    });
    if (m_conventions.help)
        onClick(QString::fromUtf8(m_conventions.help), [this] { showHelp(); });
    onClick(QString::fromUtf8(m_conventions.exit), [this] { leave(); });
    onTitleBarClose = [this] { leave(); };
    readaloud::addSpeaker(*this, [this] { return sentence(); });
}

QString Exercise::sentence() const {
    return readaloud::defaultSentence(*this, QString::fromUtf8(m_conventions.feedback));
}

void Exercise::posed() { readaloud::sayIfReading(sentence()); }

void Exercise::activate() {
    if (m_conventions.sound) {
        sound().setFileName(programfiles::path(QStringLiteral("Correct0.wav")));
        sound().setCommand(QStringLiteral("open"));
    }
    // The count restarts before start and newQuestion, so the first right answer of this showing
    // is praised as number 1.
    m_rightCount.restart();
    start();
    newQuestion();
    posed();
}

void Exercise::answerBox(const char* box, Rule rule, std::function<double()> expected) {
    // expected() is called at Enter, not here, so the rule compares against whatever question is
    // current then.
    answerBox(box, [rule, expected = std::move(expected)](const QString& typed) { return rule(typed, expected()); });
}

void Exercise::answerBox(const char* box, std::function<bool(const QString&)> matches) {
    const QString name = QString::fromUtf8(box);
    QLineEdit* edit = textBox(name);
    // Kept in naming order so startQuestion can clear every box and put the caret in the first.
    m_answerBoxes.push_back(name);
    onEnter(name, [this, edit, matches = std::move(matches)] { judge(matches(edit->text())); });
}

void Exercise::stepBox(const char* box, const char* nextBox, Rule rule, std::function<double()> expected) {
    const QString name = QString::fromUtf8(box);
    const QString next = QString::fromUtf8(nextBox);
    QLineEdit* edit = textBox(name);
    control(next);
    m_answerBoxes.push_back(name);
    onEnter(name, [this, edit, next, rule, expected = std::move(expected)] {
        // Where the conventions keep the flag, step boxes do nothing once the question has been
        // answered right.
        if (m_conventions.answerOpenFlag && !m_answerOpen)
            return;
        if (rule(edit->text(), expected())) {
            setFeedback(kStepText);
            setFocusTo(next);
        } else {
            wrongAnswer();
        }
    });
}

void Exercise::startQuestion(Caret caret) {
    m_answerOpen = true;
    setFeedback({});
    for (const QString& box : m_answerBoxes)
        textBox(box)->clear();
    if (caret == Caret::FirstBox && !m_answerBoxes.empty())
        setFocusTo(m_answerBoxes.front());
}

void Exercise::judge(bool matched) {
    if (m_conventions.answerOpenFlag && !m_answerOpen)
        return;
    if (matched)
        rightAnswer();
    else
        wrongAnswer();
}

void Exercise::rightAnswer() {
    // Taken before counting: with startsAgain, a count of 10 means this is the tenth answer;
    // countRightAnswer then returns the hundred text and sets the count back to 1.
    const bool tenth = m_rightCount.count() == 10 && m_conventions.praise.startsAgain;
    // Whatever is being read gives way to the chime; the praise is read
    // once the chime is over.
    readaloud::stop();
    const QString praise = m_rightCount.countRightAnswer();
    setCaption(QString::fromUtf8(m_conventions.feedback), praise);
    if (m_conventions.sound && (m_conventions.soundOnTenth || !tenth)) {
        sound().setCommand(QStringLiteral("play"));
        sound().setCommand(QStringLiteral("prev"));
    }
    readaloud::sayIfReading(praise);
    // Closed before rewarded runs, so another Enter in an answer box is ignored where the flag is
    // kept.
    m_answerOpen = false;
    rewarded(tenth);
}

void Exercise::wrongAnswer(const char* text) {
    // A null text falls back to the window's wrongText.
    setFeedback(QString::fromUtf8(text ? text : m_conventions.wrongText));
}

void Exercise::setFeedback(const QString& text) {
    setCaption(QString::fromUtf8(m_conventions.feedback), text);
    readaloud::sayIfReading(text);
}

void Exercise::showHelp() {
    if (!m_conventions.helpText || !services().messageBox)
        return;
    // A child who cannot read hears the help while its box is open; closing
    // the box ends the reading.
    const QString text = QString::fromUtf8(m_conventions.helpText);
    readaloud::sayIfReading(text);
    services().messageBox(this, text, kHelpTitle);
    if (services().readAloud)
        readaloud::stop();
}

void Exercise::leave() {
    readaloud::stop();
    if (m_conventions.sound)
        sound().setCommand(QStringLiteral("close"));
    closeQuestionFile();
    // Without a manager the window only stops speech and closes its player and question file.
    if (FormManager* forms = manager())
        forms->goBack(formName());
}
