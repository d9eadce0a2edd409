// The program on a real X server with a real window manager, both started by
// the test and ended by their process ids: the start screen fits the screen,
// a size given by hand and full screen carry to the next window, and Ctrl+0
// fits the window again.
#include <QDir>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "questions/programfiles.h"
#include "harness.h"
#include "shell/largestwindow.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "xserver.h"

namespace {

void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// An X server of the screen size `screen` with a window manager, and the
// program on it; everything ends with the object.
class Desktop {
public:
    // With `probe`, the program has the tests' probe loaded into it, which
    // reports on its standard output what it shows (see output()).
    explicit Desktop(QSize screen, bool probe = false) {
        const QString display = startXvfb(m_server, screen, 70);
        m_env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_SCALE_FACTOR"})
            m_env.remove(name);
        m_env.insert("DISPLAY", display);
        m_home.setAutoRemove(true);
        m_env.insert("HOME", m_home.path());
        m_env.insert("XDG_CONFIG_HOME", m_home.path());
        m_manager.setProcessEnvironment(m_env);
        m_manager.start("openbox", {"--sm-disable"});
        m_manager.waitForStarted();
        // The window manager has taken over once it names itself on the root.
        for (int i = 0; i < 100 && !run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); ++i)
            QTest::qWait(100);
        QProcessEnvironment programEnv = m_env;
        if (probe) {
            programEnv.insert("QT_PLUGIN_PATH", programfiles::folder() + "/tests/probe");
            programEnv.insert("QT_QPA_GENERIC_PLUGINS", "suanyuanprobe");
        }
        m_program.setProcessEnvironment(programEnv);
        m_program.start(programfiles::folder() + "/suanyuan", {});
        m_program.waitForStarted();
    }
    ~Desktop() {
        end(m_program);
        end(m_manager);
        end(m_server);
    }

    QString run(const QString& tool, const QStringList& arguments) const {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(tool, arguments);
        if (!p.waitForFinished(15000))
            p.kill();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    QString xdotool(const QStringList& arguments) const { return run("xdotool", arguments); }

    // What the program has written on its standard output so far, waiting
    // up to `ms` for a line `line` to be among it.
    QStringList output(const QString& line, int ms = 15000) {
        for (int waited = 0; waited < ms && !m_output.contains(line); waited += 100) {
            QTest::qWait(100);
            m_output += QString::fromLocal8Bit(m_program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        }
        return m_output;
    }

    // The visible window titled `title`, waiting up to `ms` for it to be shown.
    QString window(const QString& title, int ms = 15000) const {
        for (int waited = 0;; waited += 100) {
            const QString found = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
            if (!found.trimmed().isEmpty() || waited >= ms)
                return found.trimmed();
            QTest::qWait(100);
        }
    }
    // Clicks at `at` in `window` until the window titled `opens` is shown (a
    // window that has just changed its size may still be laying itself out).
    QString clickOpening(const QString& window, QPointF at, const QString& opens) const {
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(window, at);
            if (const QString found = this->window(opens, 3000); !found.isEmpty())
                return found;
        }
        return {};
    }
    // The window's client area on the screen, once it is as `wanted` or,
    // failing that, after eight seconds of waiting for it.
    QRect geometry(const QString& window, const std::function<bool(QRect)>& wanted) const {
        QRect now;
        for (int i = 0; i < 80; ++i) {
            const QString out = xdotool({"getwindowgeometry", "--shell", window});
            int x = 0, y = 0, w = 0, h = 0;
            for (const QString& line : out.split('\n')) {
                const int value = line.section('=', 1).toInt();
                if (line.startsWith("X="))
                    x = value;
                else if (line.startsWith("Y="))
                    y = value;
                else if (line.startsWith("WIDTH="))
                    w = value;
                else if (line.startsWith("HEIGHT="))
                    h = value;
            }
            now = QRect(x, y, w, h);
            if (wanted(now))
                return now;
            QTest::qWait(100);
        }
        return now;
    }
    void click(const QString& window, QPointF at) const {
        xdotool({"mousemove", "--sync", "--window", window, QString::number(qRound(at.x())), QString::number(qRound(at.y())),
                 "click", "1"});
    }
    // Sends `keys` to `window` once it is the active window. The window
    // manager may take a while to activate it on a busy machine, so the
    // request is repeated rather than waited for once without end.
    void key(const QString& window, const QString& keys) const {
        for (int i = 0; i < 50 && xdotool({"getactivewindow"}).trimmed() != window; ++i) {
            if (i % 10 == 0)
                xdotool({"windowactivate", window});
            QTest::qWait(100);
        }
        xdotool({"key", "--clearmodifiers", keys});
    }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QProcess m_server, m_manager, m_program;
    QStringList m_output;
};

QSize at(QSize design, double scale) {
    return QSize(int(std::lround(design.width() * scale)), int(std::lround(design.height() * scale)));
}

// Equal sizes, give or take the pixel that rounding a scale may cost.
bool near(QSize a, QSize b) { return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1; }

// Where a point of the layout (in design pixels) is in a window of `size`,
// laid out at one scale and centred.
QPointF inLayout(QSize design, QSize size, QPointF point) {
    const double scale = std::min(double(size.width()) / design.width(), double(size.height()) / design.height());
    const QPointF origin((size.width() - design.width() * scale) / 2, (size.height() - design.height() * scale) / 2);
    return origin + point * scale;
}

}  // namespace

TEST(RealScreen, WindowsFitTheScreenAndCarryTheChildsSizeAndFullScreen) {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed; this test needs an X server with a window manager "
                         << "(apt-get install xvfb openbox xdotool x11-utils)";
    Harness h;
    auto design = [&h](const char* name) {
        const QSize size = h.open(name)->designSize();
        h.forms.hide(name);
        return size;
    };
    const QSize first = design("mathfirst"), main = design("mathmain"), formula = design("formula"),
                math = design("math");
    for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
        SCOPED_TRACE(screen.width());
        Desktop desktop(screen);
        const double fitted = screenfit::fittedScale(screen, kLargestWindow);

        // The start screen at the fitted size, centred, wholly on the screen.
        const QString start = desktop.window("小学生学习辅导软件");
        ASSERT_FALSE(start.isEmpty());
        const auto sized = [](QSize size) { return [size](QRect r) { return near(r.size(), size); }; };
        const auto covers = [screen](QRect r) { return r == QRect(QPoint(), screen); };
        const QRect startArea = desktop.geometry(start, sized(at(first, fitted)));
        EXPECT_TRUE(near(startArea.size(), at(first, fitted))) << startArea.width() << "x" << startArea.height();
        EXPECT_TRUE(QRect(QPoint(), screen).contains(startArea));
        EXPECT_LE(std::abs(startArea.center().x() - screen.width() / 2), 8);
        EXPECT_LE(std::abs(startArea.center().y() - screen.height() / 2), 24);

        // A size given to the main menu by hand is the next window's scale.
        // The welcome text opens the main menu.
        const QString menu = desktop.clickOpening(start, inLayout(first, startArea.size(), {196, 200}), "童趣算苑");
        ASSERT_FALSE(menu.isEmpty());
        EXPECT_TRUE(near(desktop.geometry(menu, sized(at(main, fitted))).size(), at(main, fitted)));
        const QSize given = at(main, 1.2);
        desktop.xdotool({"windowsize", "--sync", menu, QString::number(given.width()), QString::number(given.height())});
        EXPECT_EQ(desktop.geometry(menu, sized(given)).size(), given);
        const QString sub = desktop.clickOpening(menu, inLayout(main, given, {68, 88}), "加减乘除");
        ASSERT_FALSE(sub.isEmpty());
        const QRect subArea = desktop.geometry(sub, sized(at(formula, 1.2)));
        EXPECT_TRUE(near(subArea.size(), at(formula, 1.2))) << subArea.width() << "x" << subArea.height();

        // F11 covers the screen, and the next window opens full screen too.
        desktop.key(sub, "F11");
        EXPECT_EQ(desktop.geometry(sub, covers), QRect(QPoint(), screen));
        const QString drill = desktop.clickOpening(sub, inLayout(formula, screen, {80, 40}), "100以内的加减乘除");
        ASSERT_FALSE(drill.isEmpty());
        EXPECT_EQ(desktop.geometry(drill, covers), QRect(QPoint(), screen));

        // F11 again leaves full screen at the program's scale; Ctrl+0 fits again.
        desktop.key(drill, "F11");
        EXPECT_TRUE(near(desktop.geometry(drill, sized(at(math, 1.2))).size(), at(math, 1.2)));
        desktop.key(drill, "ctrl+0");
        const QRect fit = desktop.geometry(drill, sized(at(math, fitted)));
        EXPECT_TRUE(near(fit.size(), at(math, fitted))) << fit.width() << "x" << fit.height();
        EXPECT_TRUE(QRect(QPoint(), screen).contains(fit));
    }
}

// F11 then Esc brings the window back exactly where it was, however often;
// the help box speaks the program's language at the program's size.
TEST(RealScreen, FullScreenAndBackLeavesTheWindowWhereItWasAndTheHelpBoxSaysQueDing) {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed; this test needs an X server with a window manager "
                         << "(apt-get install xvfb openbox xdotool x11-utils)";
    Harness h;
    auto design = [&h](const char* name) {
        const QSize size = h.open(name)->designSize();
        h.forms.hide(name);
        return size;
    };
    const QSize first = design("mathfirst"), main = design("mathmain"), formula = design("formula"),
                math = design("math");
    const QRect help = h.open("math")->designRect("Command1");  // 帮助
    ASSERT_EQ(h.text(h.form("math"), "Command1"), QString("帮助"));
    const QSize screen(1366, 768);
    const double fitted = screenfit::fittedScale(screen, kLargestWindow);
    Desktop desktop(screen, true);
    const QString start = desktop.window("小学生学习辅导软件");
    ASSERT_FALSE(start.isEmpty());
    const auto sized = [](QSize size) { return [size](QRect r) { return near(r.size(), size); }; };
    const auto covers = [screen](QRect r) { return r == QRect(QPoint(), screen); };
    const QRect before = desktop.geometry(start, sized(at(first, fitted)));
    ASSERT_TRUE(near(before.size(), at(first, fitted)));
    // A key the window manager let fall on a busy machine is sent again;
    // where F11 has not taken the window full screen it has not arrived.
    const auto press = [&](const char* keys, const std::function<bool(QRect)>& done) {
        desktop.key(start, keys);
        QRect now = desktop.geometry(start, done);
        if (!done(now)) {
            desktop.key(start, keys);
            now = desktop.geometry(start, done);
        }
        return now;
    };
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(press("F11", covers), QRect(QPoint(), screen));
        EXPECT_EQ(press("Escape", [before](QRect r) { return r == before; }), before);
    }

    // The way to a drill, and its help.
    const QString menu = desktop.clickOpening(start, inLayout(first, before.size(), {196, 200}), "童趣算苑");
    ASSERT_FALSE(menu.isEmpty());
    const QSize menuSize = desktop.geometry(menu, sized(at(main, fitted))).size();
    const QString sub = desktop.clickOpening(menu, inLayout(main, menuSize, {68, 88}), "加减乘除");
    ASSERT_FALSE(sub.isEmpty());
    const QSize subSize = desktop.geometry(sub, sized(at(formula, fitted))).size();
    const QString drill = desktop.clickOpening(sub, inLayout(formula, subSize, {80, 40}), "100以内的加减乘除");
    ASSERT_FALSE(drill.isEmpty());
    const QRect drillArea = desktop.geometry(drill, sized(at(math, fitted)));
    desktop.click(drill, inLayout(math, drillArea.size(), QRectF(help).center() / twips::kPerPixel));
    const QStringList report = desktop.output("button 确定");
    EXPECT_TRUE(report.contains("button 确定")) << report.join(" | ").toStdString();
    EXPECT_FALSE(report.contains("button OK"));
    // Its text is set at the program's scale, not at a fixed small size.
    const auto text = std::find_if(report.begin(), report.end(), [](const QString& l) { return l.startsWith("text "); });
    ASSERT_NE(text, report.end());
    EXPECT_GE(text->mid(5).toInt(), int(16 * fitted * 0.9));
}
