#include "platform/soundoutput.h"

#include <QFileInfo>
#include <QMediaDevices>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <mutex>

#include "platform/pulsewriter.h"

namespace {

// The sound goes through the desktop's sound server. Where none runs (a
// machine without sound, a headless run) asking for devices would only print
// complaints on the console, so the server's socket is looked for first.
bool soundServerRunning() {
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return true;
    QStringList sockets{QStringLiteral("/run/pulse/native"), QStringLiteral("/var/run/pulse/native")};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        sockets.prepend(runtime + QStringLiteral("/pulse/native"));
    for (const QString& socket : sockets)
        if (QFileInfo::exists(socket))
            return true;
    return false;
}

}  // namespace

bool machineHasSoundOutput() {
    static const bool has = soundServerRunning() && !QMediaDevices::audioOutputs().isEmpty();
    return has;
}

QAudioDevice currentSoundOutput() { return QMediaDevices::defaultAudioOutput(); }

namespace {
bool g_ownConnection = false;
}

bool playsThroughOwnConnection() { return g_ownConnection; }

bool playThroughOwnConnection() {
    if (!g_ownConnection && PulseWriter::isAvailable()) {
        g_ownConnection = true;
        reportSoundFailure(QStringLiteral("the sound output stopped working; sounds go straight to the sound server"));
    }
    return g_ownConnection;
}

void reportSoundFailure(const QString& what) {
    static std::mutex lock;
    static QSet<QString> said;
    std::lock_guard hold(lock);
    if (said.contains(what))
        return;
    said.insert(what);
    std::fprintf(stderr, "suanyuan: %s\n", what.toLocal8Bit().constData());
}
