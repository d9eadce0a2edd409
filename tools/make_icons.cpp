// Writes the program's icon for the desktop's icon theme: the purple leaf of
// the window icon, drawn by the same painter, as PNGs at the theme's usual
// sizes and, where Qt's SVG module was found, as a scalable SVG:
//
//     make_icons FOLDER
//
// writes FOLDER/hicolor/NxN/apps/suanyuan.png for every size and
// FOLDER/hicolor/scalable/apps/suanyuan.svg, laid out as they are installed.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "assets/art/painters.h"

#ifdef MAKE_ICONS_SVG
#include <QSvgGenerator>
#endif

namespace {

// The sizes desktops ask the hicolor theme for, from menus and panels (16 to
// 48) to launchers and software centres (64 to 256).
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The design size of the window icon.
constexpr int kDesign = 32;

bool writePng(const QString& folder, int size) {
    const QString dir = folder + QStringLiteral("/hicolor/%1x%1/apps").arg(size);
    QDir().mkpath(dir);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        art::painters::windowIcon(p, QSizeF(size, size));
    }
    return image.save(dir + QStringLiteral("/suanyuan.png"));
}

#ifdef MAKE_ICONS_SVG
bool writeSvg(const QString& folder) {
    const QString dir = folder + QStringLiteral("/hicolor/scalable/apps");
    QDir().mkpath(dir);
    QSvgGenerator svg;
    svg.setFileName(dir + QStringLiteral("/suanyuan.svg"));
    svg.setSize(QSize(kDesign, kDesign));
    svg.setViewBox(QRect(0, 0, kDesign, kDesign));
    svg.setTitle(QStringLiteral("suanyuan"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    art::painters::windowIcon(p, QSizeF(kDesign, kDesign));
    return p.end();
}
#endif

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int size : kSizes)
        ok = writePng(folder, size) && ok;
#ifdef MAKE_ICONS_SVG
    ok = writeSvg(folder) && ok;
#endif
    if (!ok)
        std::fprintf(stderr, "make_icons: could not write every icon into %s\n", argv[1]);
    return ok ? 0 : 1;
}
