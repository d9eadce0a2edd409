#include "platform/systemspeech.h"

#include <QCoreApplication>
#include <QPointer>
#include <cstdio>

#include "platform/soundoutput.h"
#include "platform/speechengine.h"
#include "platform/speechplayer.h"

namespace {

void reportSilence(const QString& why) {
    std::fprintf(stderr, "suanyuan: reading aloud is off: %s\n", why.toLocal8Bit().constData());
}

}  // namespace

SystemSpeech::SystemSpeech() : m_worker(new QObject), m_player(std::make_unique<SpeechPlayer>()) {
    m_thread.setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
}

SystemSpeech::~SystemSpeech() {
    ++m_current;  // a synthesis under way stops at its next piece
    // A worker whose thread never started (no voice, no sound output) is
    // never handed to the thread's end, which deletes it otherwise.
    const bool started = m_thread.isRunning() || m_thread.isFinished();
    m_thread.quit();
    m_thread.wait();
    if (!started)
        delete m_worker;
    m_player.reset();
}

bool SystemSpeech::isAvailable() {
    if (!m_checked) {
        m_checked = true;
        QString why = speech::missingData();
        if (why.isEmpty() && !machineHasSoundOutput())
            why = QStringLiteral("there is no sound output");
        m_available = why.isEmpty();
        if (!m_available)
            reportSilence(why);
        else
            startWorker();
    }
    return m_available;
}

void SystemSpeech::say(const QString& text) {
    stop();
    if (!isAvailable() || text.isEmpty())
        return;
    const int id = m_current;
    QMetaObject::invokeMethod(m_worker, [this, id, text] { work(id, text); });
}

void SystemSpeech::stop() {
    ++m_current;
    m_player->stop();
}

void SystemSpeech::startWorker() {
    m_thread.start();
    // The engine starts at once but off the GUI thread, so that the first
    // press of a speaker is not slowed by loading the voice.
    QMetaObject::invokeMethod(m_worker, [this] {
        if (const QString why = speech::start(); !why.isEmpty())
            QMetaObject::invokeMethod(this, [this, why] { giveUp(why); });
    });
}

void SystemSpeech::work(int id, const QString& text) {
    if (id != m_current)
        return;
    const int rate = speech::sampleRate();
    const QString failed = speech::synthesiseInPieces(text, [this, id, rate](QByteArray& made) {
        if (id != m_current)
            return false;
        QMetaObject::invokeMethod(this, [this, id, rate, piece = made] { arrived(id, rate, piece, false); });
        made.clear();
        return true;
    });
    QMetaObject::invokeMethod(this, [this, id, rate, failed] {
        if (!failed.isEmpty())
            reportSoundFailure(failed);
        arrived(id, rate, {}, true);
    });
}

void SystemSpeech::giveUp(const QString& why) {
    if (!m_available)
        return;
    m_available = false;
    stop();
    reportSilence(why);
    emit lost();
}

void SystemSpeech::arrived(int id, int rate, const QByteArray& piece, bool last) {
    if (id == m_current)
        m_player->add(rate, piece, last);
}

namespace {

QPointer<SystemSpeech> g_speech;
bool g_ended = false;

}  // namespace

Speech* systemSpeech() {
    if (g_speech || g_ended)
        return g_speech;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    g_speech = new SystemSpeech;
    // It goes as the event loop ends, while the application and its sound
    // output are still whole: first the engine's thread, then the player
    // and its stream. Where the loop never ran, it goes with the application.
    g_speech->setParent(app);
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { endSystemSpeech(); });
    return g_speech;
}

void endSystemSpeech() {
    // Windows that close after this find no speech and say nothing.
    g_ended = true;
    delete g_speech.data();
}
