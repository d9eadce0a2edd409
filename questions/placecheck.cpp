/*
 * Tells a teacher which window reads a question file and whether the program will read this very
 * copy. It adds notes, and at most one problem, to the caller's Report. checkPlace first names the
 * window. It then compares the file's folder with the user folder and the program folder, both
 * made canonical, and its name with the expected name in any letter case. Next it asks
 * programfiles::sameNameIn which of the case variants in that folder comes first, and finally
 * whether a copy in the user folder shadows one in the program folder. Each early return ends the
 * report at the first answer found.
 */
#include "questions/placecheck.h"

#include <QDir>
#include <QFileInfo>

#include "questions/programfiles.h"

namespace questionfiles {

namespace {

// The window that reads a file, as a teacher finds it from the main menu.
QString windowChinese(File kind) {
    switch (kind) {
    case File::Paixu: return QStringLiteral("“数的比较”里的“多个数排序”");
    case File::Findnum: return QStringLiteral("“找数”里的“涂色”");
    case File::Comp4: return QStringLiteral("“找数”里的“翻牌”");
    }
    // Reached only for a value outside the enum, which gives an empty window name.
    return {};
}

QString windowEnglish(File kind) {
    switch (kind) {
    case File::Paixu: return QStringLiteral("sorting (数的比较 → 多个数排序)");
    case File::Findnum: return QStringLiteral("colouring (找数 → 涂色)");
    case File::Comp4: return QStringLiteral("card flipping (找数 → 翻牌)");
    }
    return {};
}

// A path as a teacher writes it, with "~" for her home folder.
QString shownPath(const QString& path) {
    const QString home = QDir::homePath();
    // The slash keeps a sibling folder from matching: with home "/home/a", "/home/ab/x" stays as
    // written, while "/home/a/x" becomes "~/x".
    if (path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QString canonicalFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist, so such a folder is compared by
    // its cleaned absolute form instead.
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

}  // namespace

void checkPlace(File kind, const QString& path, Report& report) {
    const QString name = fileName(kind);
    const QFileInfo info(path);
    const QString own = programfiles::userFolder();
    const QString wanted = shownPath(own + QLatin1Char('/') + name);
    report.notes.push_back({0, QStringLiteral("这是%1的题目文件。").arg(windowChinese(kind)),
                            QStringLiteral("this is a question file of %1.").arg(windowEnglish(kind))});

    const QString folder = canonicalFolder(info.absolutePath());
    // Canonical forms make symbolic links and "." or ".." parts irrelevant to the comparison.
    const bool inOwn = folder == canonicalFolder(own);
    const bool inProgram = folder == canonicalFolder(programfiles::folder());
    // A file outside both folders, or one whose name is not the expected name in any case, is
    // never read. It gets only a note saying where to save it.
    if ((!inOwn && !inProgram) || info.fileName().compare(name, Qt::CaseInsensitive) != 0) {
        report.notes.push_back({0, QStringLiteral("程序只读%1：要让孩子做这些题，把文件存成这个名字（大小写不限）。").arg(wanted),
                                QStringLiteral("the program reads only %1: to give these questions to the class, save "
                                               "the file under that name (in any letter case).").arg(wanted)});
        return;
    }
    const QStringList same = programfiles::sameNameIn(info.absolutePath(), name);
    // sameNameIn lists the exact name first, then the others by name, so element 0 is the file the
    // program picks. value(0) gives an empty text when the list is empty.
    const QString winner = same.value(0);
    // Both files lie in the same folder, so comparing the bare file names is enough.
    const bool isWinner = QFileInfo(winner).fileName() == info.fileName();
    if (!isWinner) {
        const QString other = QFileInfo(winner).fileName();
        report.problems.push_back(
            {0,
             QStringLiteral("同一个文件夹里还有%1，程序读那个文件，不读这个：名字完全一样的优先。请只留一个。").arg(other),
             QStringLiteral("this folder also holds %1, and the program reads that file, not this one: the exact name "
                            "wins. Keep only one of them.").arg(other)});
        return;
    }
    // programfiles::path looks in the user folder before the program folder, so any copy there
    // wins. When the two folders are the same one, nothing can shadow this file.
    if (inProgram && !inOwn) {
        const QStringList ownCopies = programfiles::sameNameIn(own, name);
        if (!ownCopies.isEmpty()) {
            const QString mine = shownPath(ownCopies.first());
            report.notes.push_back({0, QStringLiteral("程序读的是%1，不是这个文件。").arg(mine),
                                    QStringLiteral("the program reads %1 in place of this file.").arg(mine)});
            return;
        }
    }
    QString zh = QStringLiteral("程序读这个文件。");
    QString en = QStringLiteral("the program reads this file.");
    if (same.size() > 1) {
        QStringList others;
        for (const QString& p : same.mid(1))
            others << QFileInfo(p).fileName();
        // Had this file not carried the exact name, it would have won only by coming first in name
        // order.
        const bool exact = info.fileName() == name;
        zh = QStringLiteral("同一个文件夹里还有%1，程序读的是这个文件（%2）。")
                 .arg(others.join(QStringLiteral("、")),
                      exact ? QStringLiteral("名字完全一样的优先") : QStringLiteral("它的名字排在前面"));
        en = QStringLiteral("this folder also holds %1; the program reads this file (%2).")
                 .arg(others.join(QStringLiteral(", ")),
                      exact ? QStringLiteral("the exact name wins") : QStringLiteral("its name comes first"));
    }
    report.notes.push_back({0, zh, en});
}

}  // namespace questionfiles
