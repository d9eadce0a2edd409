#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>

#include "harness.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/pictures.h"

namespace {

std::atomic<bool> g_released{false};
std::atomic<bool> g_workerDone{false};

// A picture whose painting on a worker thread waits until the test lets it
// go (or ten seconds have passed): a worker a busy machine gives no time.
void heldOnWorkers(QPainter& p, QSizeF size) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!g_released && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        g_workerDone = true;
    }
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::red);
}
constexpr pictures::Artwork kHeld[] = {{"test.held", 20, 10, heldOnWorkers}};

}  // namespace

// A window never waits for a picture still being painted ahead: it paints
// the picture itself, and the worker's copy is dropped when it is done.
TEST(Pictures, APictureStillBeingPaintedAheadIsPaintedHereNotWaitedFor) {
    Harness h;
    pictures::install(kHeld);
    pictures::makeAhead("test.held", 1.0);
    const QImage shown = pictures::pixmap("test.held", 1.0).toImage();
    EXPECT_FALSE(g_workerDone);
    g_released = true;
    pictures::waitForPainters();
    EXPECT_TRUE(g_workerDone);
    EXPECT_EQ(shown.size(), QSize(20, 10));
    EXPECT_EQ(shown.pixelColor(10, 5), QColor(Qt::red));
}

namespace {

void plainGreen(QPainter& p, QSizeF size) { p.fillRect(QRectF(QPointF(0, 0), size), Qt::darkGreen); }
constexpr pictures::Artwork kScenes[] = {{"test.sceneA", 200, 160, plainGreen}, {"test.sceneB", 200, 160, plainGreen}};
constexpr FormRow kSceneA{"sceneA", "A", 3000, 2400, colors::Unset, "test.sceneA"};
constexpr FormRow kSceneB{"sceneB", "B", 3000, 2400, colors::Unset, "test.sceneB"};

}  // namespace

// Of the windows a menu made ahead, the one picked keeps its pictures; those
// of the others go as it is shown, before it takes memory for its pixels.
TEST(Pictures, TheWindowPickedKeepsItsPicturesPaintedAheadAndTheOthersGo) {
    Harness h;
    pictures::install(kScenes);
    FormManager forms;
    forms.add("sceneA", [] { return std::make_unique<Form>(kSceneA, std::span<const ControlRow>{}); });
    forms.add("sceneB", [] { return std::make_unique<Form>(kSceneB, std::span<const ControlRow>{}); });
    forms.screen().setScale(3);
    forms.makeAhead("sceneA");
    forms.makeAhead("sceneB");
    pictures::waitForPainters();

    const int before = pictures::largePaintedHere();
    const QImage a = forms.show("sceneA")->grab().toImage();
    EXPECT_EQ(pictures::largePaintedHere(), before) << "the picked window painted its picture itself";
    EXPECT_EQ(a.pixelColor(a.width() / 2, a.height() / 2), QColor(Qt::darkGreen));

    ASSERT_TRUE(forms.isMadeAhead("sceneB"));
    forms.show("sceneB")->grab();
    EXPECT_EQ(pictures::largePaintedHere(), before + 1) << "the other window's picture was kept";
}
