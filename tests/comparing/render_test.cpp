// Renders the sorting and card windows in their interesting states to PNG
// files, at scale 1 and 2, for a person to look at. Runs only when
// SUANYUAN_RENDER_DIR names the folder to write to.
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

#include "harness.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "questionfolder.h"

namespace {

void save(Form* win, const QString& folder, const QString& state) {
    for (double scale : {1.0, 2.0}) {
        win->resize(win->designSize() * scale);
        // Lets the resize be laid out and painted before grab() takes the picture.
        QCoreApplication::processEvents();
        win->grab().save(QStringLiteral("%1/%2-%3@%4.png").arg(folder, win->formName(), state).arg(scale));
    }
    win->resize(win->designSize());
}

}  // namespace

TEST(Render, SortingAndCardWindowsInTheirStates) {
    // With the variable unset or empty the test is skipped and nothing is written.
    const QString folder = qEnvironmentVariable("SUANYUAN_RENDER_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set SUANYUAN_RENDER_DIR to render";
    // mkpath also makes any missing parent folders.
    QDir().mkpath(folder);
    Harness h;
    QuestionFolder files;
    // Each window is opened before any question file exists, to capture the "missing" state.
    // Command2 is clicked and events are settled before the files are written.
    for (const char* window : {"paixu", "findnum", "comp4"}) {
        Form* win = h.open(window);
        save(win, folder, "missing");
        h.click(win, "Command2");
        h.settle();
    }
    // The files go into the QuestionFolder's folder, which its constructor makes the program
    // folder.
    files.write("paixu.txt", "23,5,17,9,30,41325\n");
    files.write("findnum.txt", "33,55,99,44,10,85,15,25,77,5\n");
    files.write("comp4.txt", "45,102,7,96,33,60,78,15,27,645139827\n");

    Form* paixu = h.open("paixu");
    save(paixu, folder, "question");
    h.drag(paixu, "Label02", {"Label11"});
    h.drag(paixu, "Label04", {"Label12"});
    h.drag(paixu, "Label05", {"Label13"});
    save(paixu, folder, "halfway");
    h.drag(paixu, "Label03", {"Label13"});
    h.drag(paixu, "Label01", {"Label14"});
    h.drag(paixu, "Label05", {"Label15"});
    save(paixu, folder, "done");

    Form* findnum = h.open("findnum");
    save(findnum, folder, "question");
    for (const char* card : {"Label2", "Label3", "Label6"})
        h.click(findnum, card);
    save(findnum, folder, "coloured");
    for (const char* card : {"Label4", "Label9"})
        h.click(findnum, card);
    save(findnum, folder, "done");

    Form* comp4 = h.open("comp4");
    save(comp4, folder, "question");
    for (const char* card : {"Label4", "Label8", "Label5", "Label2"})
        h.click(comp4, card);
    save(comp4, folder, "taken");
    for (const char* card : {"Label3", "Label1", "Label9", "Label7", "Label6"})
        h.click(comp4, card);
    save(comp4, folder, "done");

    // The two pictures are drawn straight from pictures::pixmap at scales 1, 2 and 4, with no
    // window involved.
    for (const char* picture : {"comp4.duck", "comp5.pineneedles"})
        for (double scale : {1.0, 2.0, 4.0})
            pictures::pixmap(picture, scale).save(QStringLiteral("%1/%2@%3.png").arg(folder, picture).arg(scale));
}
