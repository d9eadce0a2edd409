#include "platform/sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/services.h"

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

bool machineHasSoundOutput() {
    // Asked once: without an output device there is nothing to play on.
    static const bool has = soundServerRunning() && !QMediaDevices::audioOutputs().isEmpty();
    return has;
}

class EffectBackend : public SoundBackend {
public:
    void command(const QString& name, const QString& fileName) override {
        if (name == QLatin1String("open")) {
            if (!machineHasSoundOutput())
                return;
            m_effect = std::make_unique<QSoundEffect>();
            m_effect->setSource(QUrl::fromLocalFile(fileName));
        } else if (name == QLatin1String("play")) {
            // A cue still sounding starts again from its beginning.
            if (m_effect && m_effect->status() == QSoundEffect::Ready) {
                m_effect->stop();
                m_effect->play();
            }
        } else if (name == QLatin1String("close")) {
            m_effect.reset();
        }
        // "prev" needs nothing: every play already starts at the beginning.
    }

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

}  // namespace

std::unique_ptr<SoundBackend> makeSystemSoundBackend() {
    return std::make_unique<EffectBackend>();
}

SoundPlayer::SoundPlayer(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setCommand(const QString& command) {
    // A long visit sends many cues; the newest few hundred are enough to see
    // what the player was told.
    if (m_commands.size() >= 512)
        m_commands.remove(0, 256);
    m_commands << command;
    if (!m_backend)
        m_backend = services().makeSoundBackend();
    if (m_backend)
        m_backend->command(command, m_fileName);
}
