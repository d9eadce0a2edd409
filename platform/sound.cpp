#include "platform/sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "platform/services.h"

namespace {

bool machineHasSoundOutput() {
    // Asked once: without an output device the sound effect would complain on
    // the console at every use, and there is nothing to play on anyway.
    static const bool has = !QMediaDevices::audioOutputs().isEmpty();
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

void SoundPlayer::setCommand(const QString& command) {
    if (!m_backend)
        m_backend = services().makeSoundBackend();
    if (m_backend)
        m_backend->command(command, m_fileName);
}
