// The properties of a form's controls that windows change at run time.
#include "platform/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/blankruns.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/twips.h"

// Tries each captioned kind in turn. An unknown name gives an empty string after control's report;
// a control with no text, such as a picture box, gives an empty string with no report.
QString Form::caption(const QString& name) const {
    QWidget* w = control(name);
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* o = qobject_cast<QRadioButton*>(w))
        return o->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return {};
}

// An unknown name leaves w null, so only control reports it; a found control without a caption
// gets its own report.
void Form::setCaption(const QString& name, const QString& text) {
    QWidget* w = control(name);
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QPushButton*>(w))
        b->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* o = qobject_cast<QRadioButton*>(w))
        o->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (w)
        reportBadName("window " + m_name.toUtf8() + ": " + name.toUtf8() + " has no caption to set");
}

namespace {

// The palette role that a control's back or fore colour sets.
QPalette::ColorRole roleOf(QWidget* w, bool back) {
    // Text boxes and push buttons paint from their own palette roles; labels, frames and every
    // other control use Window and WindowText.
    if (qobject_cast<QLineEdit*>(w))
        return back ? QPalette::Base : QPalette::Text;
    if (qobject_cast<QPushButton*>(w))
        return back ? QPalette::Button : QPalette::ButtonText;
    return back ? QPalette::Window : QPalette::WindowText;
}

}  // namespace

void Form::setBackColor(const QString& name, std::uint32_t stored) {
    QWidget* w = control(name);
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(roleOf(w, true), colors::fromStored(stored));
    w->setPalette(pal);
    // A colour set at run time shows, also on a label that was transparent.
    w->setAutoFillBackground(true);
    w->update();
}

// An unknown name gives an invalid QColor after the report.
QColor Form::backColor(const QString& name) const {
    QWidget* w = control(name);
    return w ? w->palette().color(roleOf(w, true)) : QColor();
}

void Form::setForeColor(const QString& name, std::uint32_t stored) {
    QWidget* w = control(name);
    if (!w)
        return;
    QPalette pal = w->palette();
    pal.setColor(roleOf(w, false), colors::fromStored(stored));
    w->setPalette(pal);
    // A picture box also takes the colour as its drawing colour, so shapes drawn afterwards use
    // it.
    if (auto* box = dynamic_cast<PictureBox*>(w))
        box->canvas().foreColor = colors::fromStored(stored);
}

void Form::setShown(const QString& name, bool visible) {
    if (QWidget* w = control(name))
        w->setVisible(visible);
}

bool Form::isShown(const QString& name) const {
    QWidget* w = control(name);
    // isHidden rather than isVisible: a control set shown on a form that is hidden still counts as
    // shown.
    return w && !w->isHidden();
}

void Form::moveControl(const QString& name, int left, int top, int width, int height) {
    Placed* p = placed(name);
    if (!p) {
        unknownName(name);
        return;
    }
    // The rectangle is kept in twips and place() lays it out again. A negative width or height
    // keeps the current one, so moveControl(n, 120, 240, -1, -1) moves the control without
    // resizing it.
    p->rect = QRectF(left, top, width < 0 ? p->rect.width() : width, height < 0 ? p->rect.height() : height);
    place(*p);
}

QRect Form::designRect(const QString& name) const {
    const Placed* p = placed(name);
    if (!p)
        unknownName(name);
    // An unknown name gives an empty rectangle after the report.
    return p ? p->rect.toRect() : QRect();
}

void Form::placeInGap(const QString& sign, const QString& labelName) {
    QLabel* l = label(labelName);
    Placed* p = placed(sign);
    const Placed* under = placed(labelName);
    if (!l || !p || !under)
        return;
    const QString text = l->text();
    // The widest run of blanks is the gap.
    qsizetype start = -1, length = 0;
    for (const auto& [at, blanks] : blankRuns(text))
        if (blanks > length)
            start = at, length = blanks;
    // A text with no blanks leaves the sign where it is.
    if (start < 0)
        return;
    // Measured in pixels at the current scale, placed back in twips.
    const QFontMetricsF m(l->font());
    const QRectF area = l->contentsRect();
    const double textWidth = m.horizontalAdvance(text);
    double x0 = area.left();
    // The text's left edge in label pixels, worked out to match the label's horizontal alignment.
    if (l->alignment() & Qt::AlignHCenter)
        x0 = area.left() + (area.width() - textWidth) / 2;
    else if (l->alignment() & Qt::AlignRight)
        x0 = area.right() + 1 - textWidth;
    const double gapCentre = x0 + m.horizontalAdvance(text.left(start)) + m.horizontalAdvance(text.mid(start, length)) / 2;
    // Assumes a single line: the line is centred vertically only when the label centres it,
    // otherwise it starts at the contents' top.
    const double lineTop = (l->alignment() & Qt::AlignVCenter) ? area.top() + (area.height() - m.height()) / 2 : area.top();
    // The sign's middle stands level with the middle of the "=" sign.
    const double middle = lineTop + m.ascent() - m.xHeight() / 2;
    // Label pixels are at the current scale; dividing by m_scale gives design pixels. With a scale
    // of 2, for example, one pixel on screen is kPerPixel / 2 twips.
    const double k = twips::kPerPixel / m_scale;
    // The label's own design position plus the offset in twips gives the point; half the sign's
    // size is taken off so the sign's centre falls on it.
    moveControl(sign, static_cast<int>(std::lround(under->rect.left() + gapCentre * k - p->rect.width() / 2)),
                static_cast<int>(std::lround(under->rect.top() + middle * k - p->rect.height() / 2)));
}

void Form::setPicture(const QString& name, const QString& picture) {
    ImageBox* img = image(name);
    Placed* p = placed(name);
    if (!img || !p)
        return;
    checkPicture(picture, name);
    img->setPicture(picture);
    // The control keeps its top-left corner and takes the picture's design size in twips; when the
    // size is invalid, the old size stays.
    const QSize size = pictures::designSize(picture);
    if (size.isValid())
        moveControl(name, p->rect.left(), p->rect.top(), size.width() * twips::kPerPixel,
                    size.height() * twips::kPerPixel);
}

void Form::setFocusTo(const QString& name) {
    if (QWidget* w = control(name))
        w->setFocus(Qt::OtherFocusReason);
}
