#include "platform/colors.h"

#include <QByteArray>
#include <QHash>
#include <array>

namespace colors {

namespace {

// The classic desktop scheme, one entry per system colour number. The windows
// were laid out against it, so it is fixed here instead of following the
// current desktop theme.
constexpr std::array<QRgb, 25> kSystemColours = {
    qRgb(212, 208, 200),  // 0 scroll bar
    qRgb(58, 110, 165),   // 1 desktop
    qRgb(10, 36, 106),    // 2 active title bar
    qRgb(128, 128, 128),  // 3 inactive title bar
    qRgb(212, 208, 200),  // 4 menu
    qRgb(255, 255, 255),  // 5 window
    qRgb(0, 0, 0),        // 6 window frame
    qRgb(0, 0, 0),        // 7 menu text
    qRgb(0, 0, 0),        // 8 window text
    qRgb(255, 255, 255),  // 9 title bar text
    qRgb(212, 208, 200),  // 10 active border
    qRgb(212, 208, 200),  // 11 inactive border
    qRgb(128, 128, 128),  // 12 application workspace
    qRgb(10, 36, 106),    // 13 highlight
    qRgb(255, 255, 255),  // 14 highlighted text
    qRgb(212, 208, 200),  // 15 button face
    qRgb(128, 128, 128),  // 16 button shadow
    qRgb(128, 128, 128),  // 17 grey text
    qRgb(0, 0, 0),        // 18 button text
    qRgb(212, 208, 200),  // 19 inactive title text
    qRgb(255, 255, 255),  // 20 button highlight
    qRgb(64, 64, 64),     // 21 dark 3D shadow
    qRgb(212, 208, 200),  // 22 3D light
    qRgb(0, 0, 0),        // 23 tooltip text
    qRgb(255, 255, 225),  // 24 tooltip background
};

}  // namespace

QColor fromStored(std::uint32_t stored) {
    if (stored & 0x80000000u) {
        const std::uint32_t index = stored & 0xFFu;
        return index < kSystemColours.size() ? QColor(kSystemColours[index]) : QColor(Qt::black);
    }
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

const QPalette& shared(const QPalette& palette) {
    QByteArray key;
    key.reserve(int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * 4);
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QRgb rgb = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba();
            key.append(reinterpret_cast<const char*>(&rgb), sizeof rgb);
        }
    // The layouts use a handful of colours; the bound only guards against a
    // window that would set a new colour on every question.
    static QHash<QByteArray, QPalette> palettes;
    auto it = palettes.constFind(key);
    if (it == palettes.constEnd()) {
        if (palettes.size() >= 64)
            palettes.clear();
        it = palettes.insert(key, palette);
    }
    return *it;
}

}  // namespace colors
