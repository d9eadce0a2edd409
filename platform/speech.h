#pragma once

#include <QObject>
#include <QString>

// What reads the program's sentences aloud in Mandarin, for children who
// cannot read them yet. There is one for the whole program; a test puts in
// one that records what would have been said.
class Speech : public QObject {
    Q_OBJECT
public:
    // Whether the program can speak at all. Where it cannot (no voice data,
    // no sound output) the speakers and the reading toggle are not shown.
    virtual bool isAvailable() = 0;
    // Says `text`, cutting off whatever was being said. Returns at once; a
    // chime that is sounding is let finish before the text starts. The text
    // is handed to the engine as it stands.
    virtual void say(const QString& text) = 0;
    // Stops what is being said.
    virtual void stop() = 0;

signals:
    // The engine turned out not to work when it was started; whatever shows
    // a speaker hides it.
    void lost();
};
