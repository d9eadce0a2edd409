/*
 * Builds one path of glyph outlines for a text inside a rectangle, placing each line itself for
 * horizontal and vertical alignment and an optional fixed line height. Draws that path filled in
 * the text's colour over a stroke in black or white, whichever contrasts more with that colour,
 * and as wide as the pixel size asks.
 */
#include "platform/textoutline.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace textoutline {

namespace {

// The relative luminance of a colour, as contrast ratios are worked out.
double luminance(QColor c) {
    // Turns an sRGB channel linear: 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214.
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

QColor against(QColor text) {
    // Against black the ratio is (L + 0.05) / 0.05, against white 1.05 / (L + 0.05).
    const double l = luminance(text);
    // Mid grey, L about 0.214: 0.264 / 0.05 = 5.28 against black beats 1.05 / 0.264 = 3.98 against
    // white, so black; a tie also goes to black.
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? QColor(Qt::black) : QColor(Qt::white);
}

// Grows with the text, a sixteenth of the pixel size, but never under 1.5: 16 px text gives 1.5,
// 48 px gives 3.
double width(double pixelSize) { return std::max(1.5, pixelSize / 16.0); }

QPainterPath glyphs(const QString& text, const QFont& font, const QRectF& area, Qt::Alignment alignment, bool wrap,
                    double lineHeight) {
    QString laid = text;
    // QTextLayout breaks lines at the line separator.
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font);
    // Each line is placed here, so the layout itself aligns nothing.
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without wrapping a line can be wider than the area; centring it then gives a negative x,
        // spilling equally to both sides.
        line.setLineWidth(area.width());
        const double wide = line.naturalTextWidth();
        double x = 0;
        if (alignment & Qt::AlignHCenter)
            x = (area.width() - wide) / 2;
        else if (alignment & Qt::AlignRight)
            x = area.width() - wide;
        const double tall = lineHeight > 0 ? lineHeight : line.height();
        // A fixed line height centres each line in its slot: a 20 px line in a 30 px slot sits 5
        // px down; `y` adds up the slots.
        line.setPosition(QPointF(x, y + (tall - line.height()) / 2));
        y += tall;
    }
    layout.endLayout();
    QPointF at = area.topLeft();
    // `y` is now the height of all lines, so text taller than the area spills past both edges when
    // centred.
    if (alignment & Qt::AlignVCenter)
        at.ry() += (area.height() - y) / 2;
    else if (alignment & Qt::AlignBottom)
        at.ry() += area.height() - y;
    QPainterPath path;
    // Glyphs whose outlines overlap would cut holes in each other under the default odd-even rule.
    path.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // Glyph positions are relative to the layout, so each outline is moved by the area's
        // aligned top left.
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
            path.addPath(raw.pathForGlyph(indexes[i]).translated(at + positions[i]));
    }
    return path;
}

void draw(QPainter& p, const QPainterPath& glyphs, QColor text, double pixelSize) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke lies half inside the glyphs, where the fill then covers it.
    p.strokePath(glyphs, QPen(against(text), 2 * width(pixelSize), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(glyphs, text);
    p.restore();
}

}  // namespace textoutline
