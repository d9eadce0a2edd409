#pragma once

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class Form;
class QScreen;

// The rule that sizes the program's windows to the screen, free of widgets:
// one scale for the whole program, the largest at which every window, with
// the frame the desktop puts round it, takes at most `share` of the screen's
// available width and height.
namespace screenfit {

// The frame assumed round every window: a title bar and thin borders, as most
// window managers draw them. It is generous, so the real frame also fits.
inline constexpr QMargins kAssumedFrame{4, 30, 4, 4};
// The share of the screen a window takes at the fitted scale, which leaves
// room round it to see that it is a window and to move it.
inline constexpr double kShare = 0.85;
// One press of a zoom key changes the scale by this much.
inline constexpr double kZoomStep = 0.25;
// The zoom keys go no smaller than this, unless the screen needs smaller.
inline constexpr double kSmallestZoom = 0.5;

// The largest scale, to the hundredth, at which a window of design size
// `largest` (pixels; the extent of every window's design size) with `frame`
// round it fits within `share` of `available`.
double fittedScale(QSize available, QSize largest, QMargins frame = kAssumedFrame, double share = kShare);
// One zoom step up from `scale`, to the next quarter, at most `largest`.
double zoomedIn(double scale, double largest);
// One zoom step down from `scale`, to the quarter below, at least `smallest`.
double zoomedOut(double scale, double smallest);

}  // namespace screenfit

// Sizes, places and shows the windows of one FormManager: every window opens
// at the program's one scale, centred where the window before it was, or full
// screen while full screen is on. A size the child gives a window (resizing
// or maximising it) becomes the program's scale; F11 turns full screen on and
// off, Esc turns it off, and Ctrl+= (Ctrl++), Ctrl+- and Ctrl+0 zoom in, out
// and back to the fitted scale. Nothing of it is kept from one run to the next.
class ScreenFit : public QObject {
    Q_OBJECT
public:
    explicit ScreenFit(QObject* parent = nullptr);

    // Fits the program to the primary screen: the fitted scale becomes the
    // program's scale. `largest` is the extent of every window's design size.
    // Without a call the windows open at their design size.
    void fitToScreen(QSize largest);
    // Sets the program's scale (the command line's --scale), never larger
    // than what fits the screen.
    void setScale(double scale);
    double scale() const { return m_scale; }
    double fitted() const { return m_fitted; }
    void setFullScreen(bool on);
    bool isFullScreen() const { return m_fullScreen; }

    // Sizes and places `form` as the program's windows are, and shows it.
    void show(Form* form);
    // Sizes and places `form` as show() would, without showing it.
    void prepare(Form* form);

    // The zoom keys and F11.
    void zoomIn();
    void zoomOut();
    void zoomReset();
    void toggleFullScreen() { setFullScreen(!m_fullScreen); }

signals:
    // A window has been shown, or has gone into or out of full screen.
    void shown(const QString& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The form shown now, if any.
    Form* current() const;
    // The screen the windows are shown on: the one the last window was on.
    QScreen* screen() const;
    // The scale `form` opens at: the program's, or less where the form would
    // not fit on its screen.
    double scaleFor(const Form* form, const QRect& available, const QMargins& frame) const;
    QMargins frameFor(const Form* form) const;
    void place(Form* form);
    void zoomTo(double scale);
    bool handleKey(Form* form, int key, Qt::KeyboardModifiers modifiers);

    double m_scale = 1.0;
    double m_fitted = 1.0;
    double m_largestScale = 0.0;  // zero: not fitted, no upper bound known
    double m_smallestScale = screenfit::kSmallestZoom;
    bool m_fullScreen = false;
    bool m_placing = false;
    QPoint m_centre;  // where the last window was, in screen coordinates
    bool m_hasCentre = false;
    std::optional<QMargins> m_frame;  // the frame of the windows shown so far
    // Where the window's client area was when it went full screen, to come
    // back to exactly there.
    QRect m_beforeFullScreen;
    QPointer<Form> m_current;
    QHash<const Form*, QSize> m_given;  // the size each form was last given
};
