#include "platform/programfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/services.h"

namespace programfiles {

namespace {

// The chime ships with every build and every installation, so its presence
// tells where the program's files lie.
const QString kMarker = QStringLiteral("Correct0.wav");

}  // namespace

QString path(const QString& name) {
    // Only the user's own data folder is asked: the system data folders would
    // hand an installed copy to a program started from its build folder.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                        QStringLiteral("/suanyuan/") + name;
    if (QFileInfo(own).isFile())
        return own;
    return services().programFolder + QLatin1Char('/') + name;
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

}  // namespace programfiles
