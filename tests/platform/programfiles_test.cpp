/*
 * Tests how programfiles turns a file name into a path. The user's file under the "suanyuan"
 * folder of XDG_DATA_HOME beats the program folder's, names match in any letter case with the
 * exact name preferred within a folder, a folder of that name is no file, and a name found nowhere
 * gets the program folder's path. Before each test the fixture points both folders into one
 * temporary root, and afterwards it restores XDG_DATA_HOME and the services. folderFor picks the
 * program folder from where the chime file lies relative to the executable's folder.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "questions/programfiles.h"
#include "platform/services.h"

namespace {

// Creates the parent folders and an empty file; a failed ASSERT here only returns from this
// helper.
void touch(const QString& file) {
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
}

// A program folder and a user data folder (XDG_DATA_HOME) of the test's own.
class ProgramFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // Saved so that TearDown can put the variable back for the tests that follow.
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(userData()));
        programfiles::setFolder(programFolder());
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", savedDataHome);
        resetServices();
    }
    QString programFolder() const { return root.path() + "/program"; }
    QString userData() const { return root.path() + "/data"; }

    QTemporaryDir root;
    QByteArray savedDataHome;
};

TEST_F(ProgramFiles, TheUsersOwnFileWinsOverTheProgramsOne) {
    struct Case { const char* name; bool inProgram; bool inUserData; bool userWins; };
    const Case cases[] = {
        {"paixu.txt", true, true, true},
        {"findnum.txt", false, true, true},
        {"comp4.txt", true, false, false},
        // Missing everywhere: the program's path, so the window that needs the
        // file meets it missing there.
        {"hulu.gif", false, false, false},
    };
    // All cases share one root, so earlier files stay; each case uses its own name so they do not
    // meet.
    for (const Case& c : cases) {
        const QString own = userData() + "/suanyuan/" + c.name;
        const QString program = programFolder() + '/' + c.name;
        if (c.inProgram)
            touch(program);
        if (c.inUserData)
            touch(own);
        EXPECT_EQ(programfiles::path(c.name), c.userWins ? own : program) << c.name;
    }
}

// Editors capitalise names as they like: a name that differs only in letter
// case is found in both folders, and the exact name wins over it.
TEST_F(ProgramFiles, ANameInAnyLetterCaseIsFoundAndTheExactNameWins) {
    struct Case { const char* name; QStringList own; QStringList program; QString wanted; };
    // In the paixu case the user's file wins although only the program's name is exact: the user
    // folder comes first, and exactness decides only within one folder.
    const Case cases[] = {
        {"paixu.txt", {"PAIXU.TXT"}, {"paixu.txt"}, "data/suanyuan/PAIXU.TXT"},
        {"findnum.txt", {"Findnum.txt", "findnum.txt"}, {}, "data/suanyuan/findnum.txt"},
        {"comp4.txt", {}, {"Comp4.txt", "COMP4.TXT"}, "program/COMP4.TXT"},
        {"hulu.gif", {"Hulu.gif/"}, {"hulu.gif"}, "program/hulu.gif"},
    };
    for (const Case& c : cases) {
        for (const QString& f : c.own)
            f.endsWith('/') ? void(QDir().mkpath(userData() + "/suanyuan/" + f)) : touch(userData() + "/suanyuan/" + f);
        for (const QString& f : c.program)
            touch(programFolder() + '/' + f);
        EXPECT_EQ(programfiles::path(c.name), root.path() + '/' + c.wanted) << c.name;
    }
}

TEST_F(ProgramFiles, AFolderOfTheSameNameInTheUserDataIsNoFile) {
    // The folder is skipped even though no program file exists, so the program's path comes back.
    QDir().mkpath(userData() + "/suanyuan/paixu.txt");
    EXPECT_EQ(programfiles::path("paixu.txt"), programFolder() + "/paixu.txt");
}

TEST_F(ProgramFiles, TheProgramFolderIsBesideTheExecutableOrTheInstalledDataFolder) {
    struct Case { const char* chime; const char* executable; const char* folder; };
    // Chime beside the executable gives that folder; chime in usr/share/suanyuan, reached from
    // usr/bin, gives that folder; no chime anywhere leaves the executable's own folder.
    const Case cases[] = {
        {"build/Correct0.wav", "build", "build"},
        {"usr/share/suanyuan/Correct0.wav", "usr/bin", "usr/share/suanyuan"},
        {nullptr, "opt/bin", "opt/bin"},
    };
    for (const Case& c : cases) {
        if (c.chime)
            touch(root.path() + '/' + c.chime);
        QDir().mkpath(root.path() + '/' + c.executable);
        EXPECT_EQ(programfiles::folderFor(root.path() + '/' + c.executable), root.path() + '/' + c.folder)
            << c.executable;
    }
}

}  // namespace
