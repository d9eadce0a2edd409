// The built program, run as a user runs it: on no display, on one that is
// not there, without the Chinese fonts, and on a real X server, asked to end.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "questions/programfiles.h"
#include "harness.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "xserver.h"

namespace {

QString program() { return programfiles::folder() + "/suanyuan"; }

// The user's environment without any display or platform of its own.
QProcessEnvironment bareEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(name);
    return env;
}

// True once the process catches SIGTERM, that is once the program has set
// up its handling and a request to end will be heard.
bool catchesTermination(qint64 pid) {
    for (int i = 0; i < 200; ++i) {
        QFile status(QString("/proc/%1/status").arg(pid));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1)
                    return true;
        }
        QTest::qWait(50);
    }
    return false;
}

// Ends a started process by its id and waits for it.
void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

}  // namespace

TEST(Program, WithoutADisplayItSaysSoInOneLine) {
    const QString n = QString::number(unusedDisplay(90));
    struct Case { const char* what; QStringList settings; };
    const Case cases[] = {
        {"no display", {}},
        {"a local display nobody serves", {"DISPLAY=:" + n}},
        {"the same, with its screen", {"DISPLAY=unix:" + n + ".0"}},
        {"a display over the network nobody serves", {"DISPLAY=localhost:" + n}},
        {"X asked for by name", {"QT_QPA_PLATFORM=xcb", "DISPLAY=:" + n}},
        {"a Wayland session nobody serves", {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-" + n}},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = bareEnvironment();
        for (const QString& setting : c.settings)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(program(), {});
        ASSERT_TRUE(run.waitForFinished(20000)) << c.what;
        const QStringList lines = QString::fromLocal8Bit(run.readAllStandardError()).trimmed().split('\n');
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_EQ(run.exitCode(), 1) << c.what;
        ASSERT_EQ(lines.size(), 1) << c.what << ": " << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith("suanyuan: ")) << c.what << ": " << lines[0].toStdString();
    }
}

TEST(Program, WithoutTheChineseFontsItSaysWhichPackageToInstall) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A font configuration that knows no font at all.
    QFile config(dir.filePath("fonts.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig><dir>" +
                 dir.filePath("none").toUtf8() + "</dir><cachedir>" + dir.filePath("cache").toUtf8() +
                 "</cachedir></fontconfig>");
    config.close();
    QProcessEnvironment env = bareEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("FONTCONFIG_FILE", config.fileName());
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(program(), {});
    QString said;
    for (int i = 0; i < 400 && !said.contains("fonts-noto-cjk") && run.state() != QProcess::NotRunning; ++i) {
        run.waitForReadyRead(50);
        said += QString::fromLocal8Bit(run.readAllStandardError());
    }
    // It waits for the message box to be closed before it goes on.
    EXPECT_EQ(run.state(), QProcess::Running);
    end(run);
    EXPECT_TRUE(said.contains("suanyuan: The Chinese fonts of this program")) << said.toStdString();
    EXPECT_TRUE(said.contains("fonts-noto-cjk")) << said.toStdString();
}

TEST(Program, TheMessageGoesThroughTheMessageBoxOnlyWhenNoChineseFaceIsThere) {
    Harness h;
    fonts::reportMissing({"DejaVu Sans", "Noto Sans CJK SC"});
    fonts::reportMissing({"Noto Serif CJK SC"});
    EXPECT_EQ(h.messages, QStringList{});
    fonts::reportMissing({"DejaVu Sans", "Noto Sans CJK JP"});
    ASSERT_EQ(h.messages.size(), 1);
    EXPECT_TRUE(h.messages[0].startsWith("Suanyuan: ")) << h.messages[0].toStdString();
    EXPECT_TRUE(h.messages[0].contains("fonts-noto-cjk"));
}

TEST(Program, EndsWhenTheSystemAsksItTo) {
    QProcessEnvironment env = bareEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(program(), {});
    ASSERT_TRUE(run.waitForStarted());
    ASSERT_TRUE(catchesTermination(run.processId()));
    run.terminate();
    const bool ended = run.waitForFinished(10000);
    end(run);
    EXPECT_TRUE(ended);
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0);
}

// On an X server of the test's own: through the start screen and two menus
// to an exercise, then the request to end that a desktop sends at log-out.
TEST(Program, QuitsFromAnExerciseOnARealDisplay) {
    for (const char* tool : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed; this test needs an X server and a way to click on it "
                         << "(apt-get install xvfb xdotool)";
    QProcess server;
    const QString display = startXvfb(server, QSize(1024, 768), 90);
    ASSERT_FALSE(display.isEmpty());

    QProcessEnvironment env = bareEnvironment();
    env.insert("DISPLAY", display);
    QProcess run;
    run.setProcessEnvironment(env);
    // At the windows' design size, where the points below are.
    run.start(program(), {"--scale", "1"});
    // Clicks at a point of the visible window titled `title`, in pixels of
    // its layout (twips / 15).
    auto clickIn = [&env](const QString& title, int x, int y) {
        QProcess find;
        find.setProcessEnvironment(env);
        find.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
        if (!find.waitForFinished(15000))
            find.kill();
        const QString window = QString::fromLocal8Bit(find.readAllStandardOutput()).section('\n', 0, 0).trimmed();
        if (window.isEmpty())
            return false;
        if (x >= 0) {
            QProcess click;
            click.setProcessEnvironment(env);
            click.start("xdotool", {"mousemove", "--window", window, QString::number(x), QString::number(y), "click",
                                    "1"});
            click.waitForFinished(5000);
        }
        return true;
    };
    EXPECT_TRUE(clickIn("小学生学习辅导软件", 196, 200));  // the welcome text
    EXPECT_TRUE(clickIn("童趣算苑", 68, 88));               // 加减乘除
    EXPECT_TRUE(clickIn("加减乘除", 80, 40));               // 加减乘除
    EXPECT_TRUE(clickIn("100以内的加减乘除", -1, -1));      // the drill is shown
    run.terminate();
    const bool ended = run.waitForFinished(10000);
    end(run);
    server.terminate();
    server.waitForFinished(5000);
    end(server);
    EXPECT_TRUE(ended);
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0);
}

// The command line, read before anything is shown: a wrong option is one
// line and status 2, --help and --version go to standard output.
TEST(Program, AWrongOptionIsOneLineAndStatus2) {
    struct Case {
        QStringList arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"--zoom"}, 2, "suanyuan: Unknown option 'zoom'"},
        {{"--scale", "huge"}, 2, "suanyuan: --scale takes a number"},
        {{"--version"}, 0, "suanyuan 0."},
        {{"--help"}, 0, "Usage: suanyuan [options]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess run;
        run.setProcessEnvironment(bareEnvironment());  // no display: the options come first
        run.start(program(), c.arguments);
        ASSERT_TRUE(run.waitForFinished(20000));
        EXPECT_EQ(run.exitCode(), c.status);
        const QString out = QString::fromLocal8Bit(c.status ? run.readAllStandardError() : run.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(c.says)) << out.toStdString();
        if (c.status) {
            EXPECT_EQ(out.trimmed().count('\n'), 0);
        }
    }
}
