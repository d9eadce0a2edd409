#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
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

// How long the cue that the machine's sound output is playing still sounds,
// in milliseconds; 0 when none is. Speech waits for it.
int soundingCueRemainingMs();

// The hidden sound player `mciwave` of an exercise window. It is driven by
// command names and never reports anything back: a missing file or a machine
// without sound changes nothing else in the program.
//
// It is a child object of its window, named after its control, and keeps the
// commands it was sent (newest last) in its property `commands`, for anyone
// who automates or tests the program from outside.
class SoundPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList commands READ commands)
public:
    SoundPlayer(QObject* parent, const QString& name);
    ~SoundPlayer() override;
    QString name() const { return objectName(); }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    const QString& fileName() const { return m_fileName; }
    void setCommand(const QString& command);
    const QStringList& commands() const { return m_commands; }

private:
    QString m_fileName;
    QStringList m_commands;
    std::unique_ptr<SoundBackend> m_backend;
};
