#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// A thin outline round a text whose colour alone does not stand out from
// what lies behind it: black round a light text, white round a dark one,
// drawn by the program from the text's glyphs at the text's own size, so it
// scales with the window.
namespace textoutline {

// Black or white, whichever stands out more against `text`.
QColor against(QColor text);
// The outline's width round a text set `pixelSize` pixels high: thin, a
// sixteenth of the text's size, never under one and a half pixels.
double width(double pixelSize);
// The glyphs of `text` set in `font` in `area`: its lines (broken at '\n',
// and where `wrap` is set, wrapped to the area's width) one under the other,
// each `lineHeight` tall (or as tall as the font's line when zero), aligned
// in the area by `alignment`.
QPainterPath glyphs(const QString& text, const QFont& font, const QRectF& area, Qt::Alignment alignment,
                    bool wrap = false, double lineHeight = 0);
// Fills the glyphs in `text` ringed by their outline; `pixelSize` is the
// size the text is set at.
void draw(QPainter& p, const QPainterPath& glyphs, QColor text, double pixelSize);

}  // namespace textoutline
