#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Every picture of the program, made by name at its design size times the
// window's scale and the screen's pixel ratio, and kept once made.
namespace pictures {

bool has(const QString& name);
// The design size in pixels; an empty size for an unknown name.
QSize designSize(const QString& name);
// The picture at `scale`; `size` overrides the design size (backgrounds that
// fill windows of several sizes).
QPixmap pixmap(const QString& name, double scale, qreal devicePixelRatio = 1.0, QSize size = {});

}  // namespace pictures
