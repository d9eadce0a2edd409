// Making a form ahead of its showing; the protocol is in shell/paintahead.h.
#include "platform/form.h"

#include <QCoreApplication>
#include <QImage>
#include <QResizeEvent>

#include "platform/pictures.h"

void Form::makeAhead() {
    // A hidden window gets its resize event only when it is shown.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resized(size(), QSize());
        QCoreApplication::sendEvent(this, &resized);
        setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    // Its pictures are painted on worker threads.
    if (!m_background.isEmpty())
        pictures::makeAhead(m_background, m_scale, devicePixelRatioF(), backgroundSize(), backgroundArea());
    // Drawing a text loads its faces at its size (with the faces that stand
    // in for characters the first lacks) and renders its characters into the
    // program's glyph cache, which the window's own painting then finds.
    QImage scratch;
    for (QWidget* control : findChildren<QWidget*>()) {
        if (auto* image = dynamic_cast<ImageBox*>(control)) {
            image->makeAhead();
            continue;
        }
        if (control->size().isEmpty())
            continue;
        if (scratch.width() < control->width() || scratch.height() < control->height())
            scratch = QImage(control->size().expandedTo(scratch.size()), QImage::Format_ARGB32_Premultiplied);
        control->render(&scratch, QPoint(), QRegion(), QWidget::RenderFlags());
    }
}

void Form::keepAhead() {
    if (!m_background.isEmpty())
        pictures::keepAhead(m_background, m_scale, devicePixelRatioF(), backgroundSize(), backgroundArea());
    for (QWidget* control : findChildren<QWidget*>())
        if (auto* image = dynamic_cast<ImageBox*>(control))
            image->keepAhead();
}
