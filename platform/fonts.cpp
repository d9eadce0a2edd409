#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "platform/services.h"

namespace fonts {

namespace {

const QString kSerif = QStringLiteral("Noto Serif CJK SC");
const QString kSans = QStringLiteral("Noto Sans CJK SC");
// The same bold faces cut down to the characters the program writes, inside
// the program (tools/subset_fonts.py). The installed faces spread their
// characters over files of more than 20 MB, and drawing a few hundred of
// them keeps megabytes of those files in the program's memory.
const QString kOwnSerif = QStringLiteral("Suanyuan Serif");
const QString kOwnSans = QStringLiteral("Suanyuan Sans");

// Without its own face the program draws its bold texts from the installed
// faces, as before they were cut; it says so once and goes on.
void addOwnFace(const QString& resource) {
    const QResource face(resource);
    const bool loaded =
        face.isValid() && face.compressionAlgorithm() == QResource::NoCompression &&
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char*>(face.data()), static_cast<qsizetype>(face.size()))) >= 0;
    if (!loaded)
        std::fprintf(stderr, "suanyuan: cannot load the program's own face %s; its bold texts use the installed faces\n",
                     qPrintable(resource));
}

// Puts the program's own face before each installed face it is cut from; a
// character missing from it is drawn from the installed one.
QStringList withOwnFaces(const QStringList& families) {
    QStringList with;
    for (const QString& family : families) {
        if (family == kSerif)
            with << kOwnSerif;
        else if (family == kSans)
            with << kOwnSans;
        if (!with.contains(family))
            with << family;
    }
    return with;
}

}  // namespace

QStringList families(const char* face, bool bold) {
    const QString name = face ? QString::fromUtf8(face) : QString();
    QStringList found;
    if (name == QStringLiteral("华文中宋") || name == QStringLiteral("宋体"))
        found = {kSerif, kSans};
    else if (name == QStringLiteral("黑体"))
        found = {kSans};
    else
        // "MS Sans Serif" and the default face: a plain Latin sans face (metrics close to the classic one), with the
        // Chinese sans face behind it for any Chinese character.
        found = {QStringLiteral("Liberation Sans"), kSans};
    return bold ? withOwnFaces(found) : found;
}

QStringList chineseFamilies() { return {kSerif, kSans}; }

bool isChinese(const QFont& f) {
    const QString first = f.families().value(0);
    return first == kSerif || first == kSans || first == kOwnSerif || first == kOwnSans;
}

QFont bold(QFont f) {
    f.setBold(true);
    f.setFamilies(withOwnFaces(f.families()));
    return f;
}

void install() {
    addOwnFace(QStringLiteral(":/fonts/SuanyuanSerif-Bold.otf"));
    addOwnFace(QStringLiteral(":/fonts/SuanyuanSans-Bold.otf"));
    QFont::insertSubstitutions(QStringLiteral("华文中宋"), {kSerif, kSans});
    QFont::insertSubstitutions(QStringLiteral("宋体"), {kSerif, kSans});
    QFont::insertSubstitutions(QStringLiteral("黑体"), {kSans});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), kSans});
    QFont::insertSubstitutions(QStringLiteral("Noto Sans CJK JP"), {kSans});
    QFont base;
    base.setFamilies({QStringLiteral("Liberation Sans"), kSans});
    base.setPixelSize(13);
    QApplication::setFont(base);
}

QFont font(const FontSpec& wanted, double scale) {
    QFont f;
    f.setFamilies(families(wanted.face, wanted.bold));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(wanted.size * kPixelsPerPoint * scale))));
    f.setBold(wanted.bold);
    return f;
}

void reportMissing(const QStringList& families) {
    for (const QString& needed : chineseFamilies())
        if (families.contains(needed, Qt::CaseInsensitive))
            return;
    // In English: without the fonts a Chinese text would itself be boxes.
    const QString advice =
        QStringLiteral("The Chinese fonts of this program (%1) are not installed, so its texts show as empty boxes.\n\n"
                       "Install the package fonts-noto-cjk, for example with:\nsudo apt-get install fonts-noto-cjk")
            .arg(chineseFamilies().join(QStringLiteral(", ")));
    std::fprintf(stderr, "suanyuan: %s\n", advice.simplified().toLocal8Bit().constData());
    if (services().messageBox)
        services().messageBox(nullptr, advice, QStringLiteral("Suanyuan"));
}

}  // namespace fonts
