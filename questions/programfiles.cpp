#include "questions/programfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <QCoreApplication>
#include <optional>

namespace programfiles {

namespace {

// The chime ships with every build and every installation, so its presence
// tells where the program's files lie.
const QString kMarker = QStringLiteral("Correct0.wav");

}  // namespace

QString userFolder() {
    // Only the user's own data folder is asked: the system data folders would
    // hand an installed copy to a program started from its build folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/suanyuan");
}

QStringList sameNameIn(const QString& folder, const QString& name) {
    // Teachers save their files from editors that capitalise names as they
    // like ("Paixu.txt", "PAIXU.TXT"); the file systems of the desktop tell
    // such names apart, the teacher does not.
    QStringList found;
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        found << dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries)
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0 && QFileInfo(dir.filePath(entry)).isFile())
            found << dir.filePath(entry);
    return found;
}

QString path(const QString& name) {
    // The exact name is asked for first, so that the usual case lists no
    // folder.
    const QString exact = userFolder() + QLatin1Char('/') + name;
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList own = sameNameIn(userFolder(), name);
    if (!own.isEmpty())
        return own.first();
    const QString program = folder() + QLatin1Char('/') + name;
    if (QFileInfo::exists(program))
        return program;
    const QStringList others = sameNameIn(folder(), name);
    return others.isEmpty() ? program : others.first();
}

QString folderFor(const QString& executableFolder) {
    if (QFileInfo::exists(executableFolder + QLatin1Char('/') + kMarker))
        return executableFolder;
    // Set by the build from the install folders, "../share/suanyuan" unless
    // they were changed.
    const QString installed =
        QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(SUANYUAN_DATA_FROM_BIN));
    if (QFileInfo::exists(installed + QLatin1Char('/') + kMarker))
        return installed;
    return executableFolder;
}

namespace {

std::optional<QString>& chosenFolder() {
    static std::optional<QString> chosen;
    return chosen;
}

}  // namespace

QString folder() {
    if (!chosenFolder())
        chosenFolder() = folderFor(QCoreApplication::applicationDirPath());
    return *chosenFolder();
}

void setFolder(const QString& folder) { chosenFolder() = folder; }

}  // namespace programfiles
