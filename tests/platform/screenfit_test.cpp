// The program's one scale: the rule that fits it to a screen, the zoom steps,
// and what the forms make of it (offscreen; tests/shell/screen_test.cpp runs
// the same on a real X server with a window manager).
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "harness.h"
#include "shell/largestwindow.h"
#include "shell/navigation.h"
#include "platform/pictures.h"

namespace {

// Whether the largest window at `scale`, with the frame, fits in `share` of `screen`.
bool fits(double scale, QSize screen, double share) {
    const QMargins frame = screenfit::kAssumedFrame;
    return kLargestWindow.width() * scale + frame.left() + frame.right() <= screen.width() * share &&
           kLargestWindow.height() * scale + frame.top() + frame.bottom() <= screen.height() * share;
}

}  // namespace

TEST(ScreenFit, TheLargestScaleAtWhichEveryWindowFitsIn85PercentOfTheScreen) {
    struct Case {
        QSize screen;
        double scale;
    };
    const Case cases[] = {
        {{1024, 600}, 0.99},  {{1366, 768}, 1.28},  {{1920, 1080}, 1.84},
        {{2560, 1440}, 2.47}, {{3840, 2160}, 3.75}, {{1080, 1920}, 1.42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width());
        const double scale = screenfit::fittedScale(c.screen, kLargestWindow);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        // The largest window with its frame fits, and a hundredth more would not.
        EXPECT_TRUE(fits(scale, c.screen, 0.85));
        EXPECT_FALSE(fits(scale + 0.01, c.screen, 0.85));
    }
}

TEST(ScreenFit, ZoomKeysStepByQuartersWithinTheirBounds) {
    struct Case {
        double from, in, out;
    };
    const Case cases[] = {
        {1.84, 2.0, 1.75}, {2.0, 2.18, 1.75}, {1.0, 1.25, 0.75}, {2.1, 2.18, 2.0}, {0.5, 0.75, 0.5}, {0.6, 0.75, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_DOUBLE_EQ(screenfit::zoomedIn(c.from, 2.18), c.in);
        EXPECT_DOUBLE_EQ(screenfit::zoomedOut(c.from, 0.5), c.out);
    }
    // At the bounds a step leaves the scale as it is.
    EXPECT_DOUBLE_EQ(screenfit::zoomedIn(2.3, 2.18), 2.3);
    EXPECT_DOUBLE_EQ(screenfit::zoomedOut(0.4, 0.5), 0.4);
}

// The extent the program fits to the screen is that of its windows.
TEST(ScreenFit, TheLargestWindowIsTheExtentOfEveryWindow) {
    Harness h;
    QStringList names{"mathfirst"};
    for (const MenuLink& link : menuLinks()) {
        names << link.menu;
        if (link.action == MenuLink::Action::Open)
            names << link.target;
    }
    names.removeDuplicates();
    QSize extent;
    for (const QString& name : names) {
        Form* form = h.open(name);
        ASSERT_NE(form, nullptr) << name.toStdString();
        extent = extent.expandedTo(form->designSize());
        h.forms.hide(name);
    }
    EXPECT_EQ(extent, kLargestWindow);
}

namespace {

Form* opened(Harness& h, const QString& name) {
    Form* form = h.open(name);
    QApplication::processEvents();
    return form;
}

void press(Form* form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form, Qt::Key(key), modifiers);
    QApplication::processEvents();
}

}  // namespace

TEST(ScreenFit, EveryWindowOpensAtTheProgramsScaleWhereTheOneBeforeWas) {
    Harness h;
    h.forms.screen().setScale(1.5);
    Form* menu = opened(h, "mathmain");
    EXPECT_EQ(menu->size(), menu->designSize() * 1.5);
    EXPECT_DOUBLE_EQ(menu->scale(), 1.5);
    menu->move(menu->pos() + QPoint(-40, 30));
    const QPoint centre = menu->frameGeometry().center();
    h.click(menu, "Command1");  // 加减乘除
    Form* next = h.forms.find("formula");
    ASSERT_TRUE(next && next->isVisible());
    EXPECT_EQ(next->size(), next->designSize() * 1.5);
    EXPECT_LE((next->frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST(ScreenFit, ASizeGivenByHandBecomesTheProgramsScale) {
    Harness h;
    Form* menu = opened(h, "mathmain");
    menu->resize(menu->designSize() * 1.25 + QSize(30, 0));  // wider than the layout
    QApplication::processEvents();
    const double scale = h.forms.screen().scale();
    EXPECT_DOUBLE_EQ(scale, double(menu->height()) / menu->designSize().height());
    EXPECT_NEAR(scale, 1.25, 0.005);
    h.click(menu, "Command1");
    Form* next = h.forms.find("formula");
    EXPECT_EQ(next->size(), next->designSize() * scale);
}

TEST(ScreenFit, FullScreenCarriesOnUntilF11OrEsc) {
    Harness h;
    h.forms.screen().setScale(1.25);
    Form* menu = opened(h, "mathmain");
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    press(menu, Qt::Key_F11);
    EXPECT_TRUE(menu->isFullScreen());
    EXPECT_EQ(menu->size(), screen);
    h.click(menu, "Command1");
    Form* next = h.forms.find("formula");
    EXPECT_TRUE(next->isFullScreen());
    press(next, Qt::Key_Escape);
    EXPECT_FALSE(next->isFullScreen());
    EXPECT_EQ(next->size(), next->designSize() * 1.25);
    // Esc outside full screen is the window's own.
    press(next, Qt::Key_Escape);
    EXPECT_FALSE(next->isFullScreen());
    press(next, Qt::Key_F11);
    EXPECT_TRUE(next->isFullScreen());
    press(next, Qt::Key_F11);
    EXPECT_FALSE(next->isFullScreen());
    EXPECT_DOUBLE_EQ(h.forms.screen().scale(), 1.25);
}

TEST(ScreenFit, ZoomKeysChangeTheProgramsScaleAndCtrl0FitsAgain) {
    Harness h;
    h.forms.screen().fitToScreen(kLargestWindow);
    const double fitted = h.forms.screen().fitted();
    Form* menu = opened(h, "mathmain");
    EXPECT_EQ(menu->size(), menu->designSize() * fitted);
    press(menu, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(h.forms.screen().scale(), fitted);
    EXPECT_EQ(menu->size(), menu->designSize() * h.forms.screen().scale());
    press(menu, Qt::Key_Equal, Qt::ControlModifier);
    press(menu, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_GT(h.forms.screen().scale(), fitted);
    for (int i = 0; i < 20; ++i)
        press(menu, Qt::Key_Equal, Qt::ControlModifier);
    // Never beyond what fits the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(menu->frameGeometry()));
    press(menu, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(h.forms.screen().scale(), fitted);
    EXPECT_EQ(menu->size(), menu->designSize() * fitted);
}

namespace {

// A scene that paints the window's whole rectangle in its own colours: white
// on its own design rectangle, a colour of its own on each side of it, so a
// test sees which part of the scene lands where.
void sidedScene(QPainter& p, QSizeF size, QRectF whole) {
    p.fillRect(whole, Qt::yellow);
    p.fillRect(QRectF(whole.left(), 0, -whole.left(), size.height()), Qt::red);
    p.fillRect(QRectF(size.width(), 0, whole.right() - size.width(), size.height()), Qt::blue);
    p.fillRect(QRectF(0, whole.top(), size.width(), -whole.top()), Qt::green);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
}
// A picture that is no scene: it paints its own rectangle alone.
void plainPicture(QPainter& p, QSizeF size) { p.fillRect(QRectF(QPointF(0, 0), size), Qt::white); }
constexpr pictures::Artwork kSidedArt[] = {{"test.sided", 100, 100, nullptr, sidedScene},
                                           {"test.plain", 100, 100, plainPicture}};
constexpr FormRow kSidedForm{"sided", "边", 1500, 1500, 0x00000000, "test.sided"};
constexpr FormRow kPlainForm{"plain", "边", 1500, 1500, 0x00000000, "test.plain"};

}  // namespace

// A window larger than its layout is covered by its scene, painted for the
// window's own size with the layout's part centred; a picture that is no
// scene leaves the margins in the window's back colour.
TEST(ScreenFit, MarginsShowMoreOfTheSceneOrTheBackColour) {
    Harness h;
    pictures::install(kSidedArt);
    Form sided(kSidedForm, {});
    sided.resize(400, 200);  // the layout is 200 pixels square, from x = 100
    const QImage wide = sided.grab().toImage();
    EXPECT_EQ(wide.pixelColor(2, 100), QColor(Qt::red));
    EXPECT_EQ(wide.pixelColor(98, 100), QColor(Qt::red));
    EXPECT_EQ(wide.pixelColor(102, 100), QColor(Qt::white));
    EXPECT_EQ(wide.pixelColor(297, 100), QColor(Qt::white));
    EXPECT_EQ(wide.pixelColor(302, 100), QColor(Qt::blue));
    EXPECT_EQ(wide.pixelColor(397, 100), QColor(Qt::blue));
    sided.resize(200, 400);  // from y = 100
    const QImage tall = sided.grab().toImage();
    EXPECT_EQ(tall.pixelColor(100, 2), QColor(Qt::green));
    EXPECT_EQ(tall.pixelColor(100, 98), QColor(Qt::green));
    EXPECT_EQ(tall.pixelColor(100, 102), QColor(Qt::white));
    EXPECT_EQ(tall.pixelColor(100, 397), QColor(Qt::yellow));

    Form plain(kPlainForm, {});
    plain.resize(400, 200);
    const QImage back = plain.grab().toImage();
    EXPECT_EQ(back.pixelColor(2, 100), QColor(Qt::black));
    EXPECT_EQ(back.pixelColor(150, 100), QColor(Qt::white));
    EXPECT_EQ(back.pixelColor(397, 100), QColor(Qt::black));
}
