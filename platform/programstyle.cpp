/*
 * Gives the program's controls one look on top of the Fusion style. Option and check box
 * indicators and their label gaps grow with the widget's font pixel size. Push buttons marked with
 * kGraphicalProperty get a flat bevel in their button colour instead of Fusion's. Everything else
 * goes to Fusion unchanged.
 */
#include "platform/programstyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // Only a font sized in pixels is followed; a point-sized font has no pixel size and falls
    // through to Fusion. A 30-pixel font gives lround(16.5) = 17, kept only when larger than
    // Fusion's own size.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            // About half the text's height, never below the style's own size.
            if (widget && widget->font().pixelSize() > 0)
                return std::max(QProxyStyle::pixelMetric(metric, option, widget),
                                static_cast<int>(std::lround(widget->font().pixelSize() * 0.55)));
            break;
        // The gap is a fifth of the pixel size: a 30-pixel font gives 6 pixels, again never below
        // Fusion's.
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            if (widget && widget->font().pixelSize() > 0)
                return std::max(QProxyStyle::pixelMetric(metric, option, widget),
                                static_cast<int>(std::lround(widget->font().pixelSize() * 0.2)));
            break;
        default:
            break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // Only the bevel is replaced; Fusion still draws the button's label over it.
        if (element == CE_PushButtonBevel && widget && widget->property(kGraphicalProperty).toBool()) {
            drawGraphicalBevel(option, painter);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // A flat face in the button's own colour, with a light upper-left edge
    // and a shadow below and on the right; pressed, the edges swap.
    static void drawGraphicalBevel(const QStyleOption* option, QPainter* painter) {
        // Shrunk by one so that the lines along the right and bottom edges fall inside the button.
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        const QColor face = option->palette.color(QPalette::Button);
        // State_On makes a checked toggle button look pressed too.
        const bool down = option->state & (State_Sunken | State_On);
        painter->save();
        painter->fillRect(option->rect, face);
        const QColor light = face.lighter(135), shadow = face.darker(160);
        painter->setPen(down ? shadow : light);
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->setPen(down ? light : shadow);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        if (option->state & State_HasFocus) {
            painter->setPen(QPen(shadow, 1, Qt::DotLine));
            painter->drawRect(r.adjusted(3, 3, -3, -3));
        }
        painter->restore();
    }
};

}  // namespace

// Each call makes a new style, owned by the caller.
QStyle* makeProgramStyle() { return new ProgramStyle; }
