// The start screen's gourd and falling leaves at a large scale: painted
// afresh at the window's scale from the program's own painters, never a
// small picture enlarged; a teacher's own file is played, scaled smoothly.
#include <QDir>
#include <QFile>
#include <QMovie>
#include <QPainter>
#include <QTemporaryDir>

#include "assets/art/animations.h"
#include "harness.h"
#include "questions/programfiles.h"
#include "platform/services.h"

namespace {

constexpr double kScale = 4;

// The share of pixels of `a` and `b` whose channels differ by more than
// `tolerance`.
double differing(const QImage& a, const QImage& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    return static_cast<double>(count) / (a.width() * a.height());
}

// What the window shows in the rectangle of `control`, and what lies under
// it with the control hidden.
std::pair<QImage, QImage> shownAndUnder(Form* form, const QString& control) {
    QWidget* w = form->control(control);
    // The leaves' rectangle reaches past the window's edge; what shows of it
    // is the part inside.
    const QRect at = w->geometry().intersected(form->rect());
    const QImage shown = form->grab(at).toImage().convertToFormat(QImage::Format_RGB32);
    w->hide();
    const QImage under = form->grab(at).toImage().convertToFormat(QImage::Format_RGB32);
    w->show();
    return {shown, under};
}

// The box a picture of `size` pixels takes at the scale, in the middle of a
// control of `control` pixels.
QRectF boxIn(QSize control, QSizeF size) {
    const QSizeF shown = size * kScale;
    return {QPointF((control.width() - shown.width()) / 2, (control.height() - shown.height()) / 2), shown};
}

Form* startScreenAtLargeScale(Harness& h) {
    Form* first = h.open("mathfirst");
    first->resize(first->designSize() * kScale);
    return first;
}

}  // namespace

TEST(StartScreen, AnimationsArePaintedAtTheWindowsScale) {
    Harness h;
    Form* first = startScreenAtLargeScale(h);
    const std::pair<const char*, const FramePainter*> animations[] = {{"Gif1", &art::swingingGourd()},
                                                                      {"Flash1", &art::fallingLeaves()}};
    for (const auto& [control, painter] : animations) {
        SCOPED_TRACE(control);
        Animation* animation = first->animation(control);
        ASSERT_TRUE(animation->isPlaying());
        animation->movie()->setPaused(true);
        const int frame = animation->movie()->currentFrameNumber();
        const auto [shown, under] = shownAndUnder(first, control);
        // The frame as its painter draws it at the window's scale.
        QImage expected = under;
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect whole = first->control(control)->geometry();
        const QRect inside = whole.intersected(first->rect());
        const QRectF box = boxIn(whole.size(), QSizeF(painter->size)).translated(whole.topLeft() - inside.topLeft());
        p.translate(box.topLeft());
        p.scale(kScale, kScale);
        painter->paint(p, frame);
        p.end();
        EXPECT_LT(differing(shown, expected, 24), 0.01);
    }
}

TEST(StartScreen, ATeachersOwnAnimationIsPlayedScaledSmoothly) {
    QTemporaryDir data;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // The teacher's gourd is the program's own falling leaves.
    QDir(data.path()).mkpath("suanyuan");
    {
        Harness h;
        ASSERT_TRUE(QFile::copy(programfiles::folder() + "/leaf1.gif", data.path() + "/suanyuan/hulu.gif"));
        Form* first = startScreenAtLargeScale(h);
        Animation* animation = first->animation("Gif1");
        EXPECT_EQ(animation->file(), data.path() + "/suanyuan/hulu.gif");
        ASSERT_TRUE(animation->isPlaying());
        animation->movie()->setPaused(true);
        const QImage frame = animation->movie()->currentImage();
        auto [shown, expected] = shownAndUnder(first, "Gif1");
        QPainter p(&expected);
        const QRectF box = boxIn(expected.size(), QSizeF(frame.size()));
        p.drawImage(box.topLeft(), frame.scaled(box.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        p.end();
        EXPECT_LT(differing(shown, expected, 24), 0.02);
    }
    qputenv("XDG_DATA_HOME", saved);
}
