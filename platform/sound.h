#pragma once

#include <QString>
#include <memory>

// What actually makes the sound of one player.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // One command ("open", "play", "prev", "close") with the player's file.
    virtual void command(const QString& name, const QString& fileName) = 0;
};

// The machine's sound output, or silence where there is none.
std::unique_ptr<SoundBackend> makeSystemSoundBackend();

// The hidden sound player `mciwave` of an exercise window. It is driven by
// command names and never reports anything back: a missing file or a machine
// without sound changes nothing else in the program.
class SoundPlayer {
public:
    explicit SoundPlayer(QString name) : m_name(std::move(name)) {}
    const QString& name() const { return m_name; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    const QString& fileName() const { return m_fileName; }
    void setCommand(const QString& command);

private:
    QString m_name;
    QString m_fileName;
    std::unique_ptr<SoundBackend> m_backend;
};
