#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"

class QMovie;
class QPainter;

// A label. Text that wraps is set with the even, close line spacing that the
// layouts were made for; the CJK faces' own line gap would push a second line
// out of the label.
//
// An outlined label rings its text with a thin outline in black or white,
// whichever stands out against the text's colour, for a colour that alone
// is too weak on what lies behind the label.
class Label : public QLabel {
public:
    using QLabel::QLabel;
    void setOutlined(bool outlined) { m_outlined = outlined; update(); }
    bool isOutlined() const { return m_outlined; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_outlined = false;
};

// A frame with a caption; an outlined frame rings its caption as an
// outlined label does its text.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    void setOutlined(bool outlined) { m_outlined = outlined; update(); }
    bool isOutlined() const { return m_outlined; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_outlined = false;
};

// A command button. It draws with the palette shared by every button of its
// colours, so that a window made afresh on each visit reuses the style's
// pictures of its buttons instead of adding new ones.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A drawing surface: paints its kept drawing over its background colour.
class PictureBox : public QWidget {
    Q_OBJECT
    // The kept drawing, one operation a line (see Canvas::describe).
    Q_PROPERTY(QStringList drawing READ drawing)
public:
    explicit PictureBox(QWidget* parent);
    Canvas& canvas() { return m_canvas; }
    QStringList drawing() const { return m_canvas.describe(); }
    void setScale(double scale) { m_scale = scale; update(); }
    void setBorder(bool border) { m_border = border; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Canvas m_canvas;
    double m_scale = 1.0;
    bool m_border = true;
};

// Shows one picture of the library, at its own size.
class ImageBox : public QWidget {
public:
    explicit ImageBox(QWidget* parent) : QWidget(parent) {}
    const QString& picture() const { return m_picture; }
    void setPicture(const QString& name) { m_picture = name; update(); }
    void setScale(double scale) { m_scale = scale; update(); }
    // Has its picture painted on a worker thread, ready for its painting.
    void makeAhead() const;
    void keepAhead() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_picture;
    double m_scale = 1.0;
};

// An animation the program paints itself, frame by frame: `paint` draws
// frame `frame` (0 to frames - 1) in design pixels, filling (0, 0, size).
struct FramePainter {
    QSize size;
    int frames;
    int delayMs;
    void (*paint)(QPainter& p, int frame);
};

// Plays an animated picture file in its rectangle; a missing or unreadable
// file leaves the rectangle empty. It is shown at the window's scale: the
// file's frames scaled smoothly, or, where the file is the program's own
// animation and its painter is given, each frame painted afresh at that
// scale, so it stays crisp however large the window.
class Animation : public QLabel {
public:
    explicit Animation(QWidget* parent);
    // `own`, when given, paints the frames of the file, which the program
    // made with it; the file still sets the pace and whether it plays.
    void setFile(const QString& path, const FramePainter* own = nullptr);
    const QString& file() const { return m_file; }
    bool isPlaying() const;
    void setScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_file;
    QMovie* m_movie = nullptr;
    const FramePainter* m_own = nullptr;
    QSize m_size;  // the file's own size in pixels
    double m_scale = 1.0;
};

// A timer of a window: ticks from loading on, also while the window is
// hidden. Tests switch automatic ticking off and call tick() themselves.
class Timer : public QObject {
public:
    Timer(QObject* parent, int interval);
    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void tick() { if (m_enabled && onTick) onTick(); }
    std::function<void()> onTick;

    // A run of `count` ticks, each calling `step`; the ticks after the run do
    // nothing until startRun() begins it again. The timer keeps ticking, as
    // it does while its window is hidden.
    void setRun(int count, std::function<void()> step) {
        onTick = [this, count, step = std::move(step)] {
            if (m_runTicks < count) {
                step();
                ++m_runTicks;
            }
        };
    }
    void startRun() { m_runTicks = 0; }

private:
    void restart();
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
    int m_runTicks = 0;
};
