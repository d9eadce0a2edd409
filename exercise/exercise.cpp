#include "exercise/exercise.h"

#include "platform/formmanager.h"
#include "platform/programfiles.h"
#include "platform/services.h"

namespace {
const QString kHelpTitle = QStringLiteral("操作方法");
}

Exercise::Exercise(const FormRow& form, std::span<const ControlRow> layout, const Conventions& conventions)
    : Form(form, layout), m_conventions(conventions), m_rightCount(conventions.praise) {
    onClick(QString::fromUtf8(conventions.next), [this] { newQuestion(); });
    if (conventions.help)
        onClick(QString::fromUtf8(conventions.help), [this] { showHelp(); });
    onClick(QString::fromUtf8(conventions.exit), [this] { leave(); });
    onTitleBarClose = [this] { leave(); };
}

void Exercise::activate() {
    if (m_conventions.sound) {
        sound().setFileName(programfiles::path(QStringLiteral("Correct0.wav")));
        sound().setCommand(QStringLiteral("open"));
    }
    m_rightCount.restart();
    start();
    newQuestion();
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
    setFeedback(m_rightCount.countRightAnswer());
    if (m_conventions.sound) {
        sound().setCommand(QStringLiteral("play"));
        sound().setCommand(QStringLiteral("prev"));
    }
    m_answerOpen = false;
}

void Exercise::wrongAnswer(const char* text) {
    setFeedback(QString::fromUtf8(text ? text : m_conventions.wrongText));
}

void Exercise::setFeedback(const QString& text) {
    setCaption(QString::fromUtf8(m_conventions.feedback), text);
}

void Exercise::showHelp() {
    if (m_conventions.helpText && services().messageBox)
        services().messageBox(this, QString::fromUtf8(m_conventions.helpText), kHelpTitle);
}

void Exercise::leave() {
    if (m_conventions.sound)
        sound().setCommand(QStringLiteral("close"));
    closeQuestionFile();
    FormManager* forms = manager();
    if (!forms)
        return;
    const QString self = formName();
    if (m_conventions.onExit == OnExit::Hide)
        forms->hide(self);
    else
        forms->unload(self);
    forms->show(QString::fromUtf8(m_conventions.backTo));
}
