#include "platform/fonts.h"

#include <QApplication>
#include <QStringList>
#include <cmath>

namespace fonts {

namespace {

const QString kSerif = QStringLiteral("Noto Serif CJK SC");
const QString kSans = QStringLiteral("Noto Sans CJK SC");

QStringList familiesFor(const char* face) {
    const QString name = face ? QString::fromUtf8(face) : QString();
    if (name == QStringLiteral("华文中宋") || name == QStringLiteral("宋体"))
        return {kSerif, kSans};
    if (name == QStringLiteral("黑体"))
        return {kSans};
    // "MS Sans Serif" and the default face: a plain Latin sans face (metrics close to the classic one), with the
    // Chinese sans face behind it for any Chinese character.
    return {QStringLiteral("Liberation Sans"), kSans};
}

}  // namespace

QStringList chineseFamilies() { return {kSerif, kSans}; }

void install() {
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
    f.setFamilies(familiesFor(wanted.face));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(wanted.size * kPixelsPerPoint * scale))));
    f.setBold(wanted.bold);
    return f;
}

}  // namespace fonts
