/*
 * Harness points the global services at recorders for the length of one test. Random draws come
 * from its scripted source, message boxes append "title: text" to messages, sound commands go to
 * sounds and sentences to spoken, gated by canSpeak, and quit only counts. Construction registers
 * every window with forms; destruction runs deferred deletes and then resets the services. The
 * input helpers send Qt events through QTest, and processing events after a click lets the form's
 * reaction land before a test checks it.
 */
#include "harness.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QTest>

#include "shell/program.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/speech.h"

namespace {

class RecordingSound : public SoundBackend {
public:
    explicit RecordingSound(QStringList* log) : m_log(log) {}
    void command(const QString& name, const QString& fileName) override {
        // Only open commands keep their file name, so the log reads "open <path>", then "play",
        // "prev", "close".
        m_log->append(name == QLatin1String("open") ? name + ' ' + fileName : name);
    }

private:
    QStringList* m_log;
};

// Records what would be said, as a machine with the Mandarin voice would
// say it.
class RecordingSpeech : public Speech {
public:
    RecordingSpeech(QStringList* log, const bool* available) : m_log(log), m_available(available) {}
    // Reads canSpeak on every call, so a test can switch the voice off after construction.
    bool isAvailable() override { return *m_available; }
    void say(const QString& sentence) override { m_log->append(sentence); }
    void stop() override {}

private:
    QStringList* m_log;
    const bool* m_available;
};

}  // namespace

Harness::Harness() {
    Services& s = services();
    s.random = &random;
    s.messageBox = [this](QWidget*, const QString& text, const QString& title) { messages << title + ": " + text; };
    s.makeSoundBackend = [this] { return std::make_unique<RecordingSound>(&sounds); };
    m_speech = std::make_unique<RecordingSpeech>(&spoken, &canSpeak);
    s.speech = [this] { return m_speech.get(); };
    s.quit = [this] { ++quitCount; };
    // Timers are switched off, and strictNames makes a misspelt control name fail the test.
    s.timersRun = false;
    s.strictNames = true;
    addAllWindows(forms);
}

Harness::~Harness() {
    // Deferred deletes run before resetServices, while the services still point at this harness's
    // members.
    settle();
    resetServices();
}

Form* Harness::open(const QString& name) {
    Form* f = forms.show(name);
    // Window activation arrives as an event; let it land, as it would for a child.
    QCoreApplication::processEvents();
    return f;
}

Form* Harness::form(const QString& name) const { return forms.find(name); }

void Harness::click(Form* form, const QString& control) {
    // A null form gives a null widget, which fails the assertion instead of being clicked.
    QWidget* w = form ? form->control(control) : nullptr;
    ASSERT_NE(w, nullptr) << control.toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
}

void Harness::closeFromTitleBar(Form* form) {
    ASSERT_NE(form, nullptr);
    // The desktop asks the window, not the widget, to close; that close is
    // the user's own and reaches the form as a spontaneous one.
    QCloseEvent event;
    QCoreApplication::sendEvent(form->windowHandle(), &event);
    QCoreApplication::processEvents();
}

void Harness::type(Form* form, const QString& control, const QString& text) {
    QWidget* w = form ? form->control(control) : nullptr;
    ASSERT_NE(w, nullptr) << control.toStdString();
    QTest::keyClicks(w, text);
}

void Harness::enter(Form* form, const QString& control) {
    QWidget* w = form ? form->control(control) : nullptr;
    ASSERT_NE(w, nullptr) << control.toStdString();
    QTest::keyClick(w, Qt::Key_Return);
}

void Harness::answer(Form* form, const QString& control, const QString& text) {
    // Clears the box first so the typed text replaces any earlier answer, then types it and
    // presses Return.
    form->textBox(control)->clear();
    type(form, control, text);
    enter(form, control);
}

void Harness::drag(Form* form, const QString& source, const QStringList& path) {
    QWidget* from = form->control(source);
    ASSERT_NE(from, nullptr) << source.toStdString();
    // Every event goes to the source widget, with positions in its own coordinates and the left
    // button held through the moves, so the widget sees press, moves and release as one drag.
    auto send = [from](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, from->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(from, &event);
    };
    QPoint at = from->rect().center();
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (const QString& name : path) {
        QWidget* over = form->control(name);
        ASSERT_NE(over, nullptr) << name.toStdString();
        // Each target's centre is mapped through the form into the source's coordinates; the
        // release happens at the last point, or at the source's centre if the path is empty.
        at = from->mapFrom(form, over->mapTo(form, over->rect().center()));
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

QString Harness::text(Form* form, const QString& control) const { return form->caption(control); }

void Harness::settle() {
    // Dispatches only DeferredDelete events, which destroys objects queued with deleteLater; other
    // posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
