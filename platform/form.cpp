#include "platform/form.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include "platform/barchart.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/twips.h"

Form::Form(const FormRow& form, std::span<const ControlRow> layout)
    : m_name(QString::fromUtf8(form.name)), m_designTwips(form.width, form.height), m_font(form.font) {
    setObjectName(m_name);
    setWindowTitle(QString::fromUtf8(form.caption));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // paintEvent() paints every pixel of the window; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_backColor = form.back == colors::Unset ? colors::fromStored(0x8000000Fu) : colors::fromStored(form.back);
    if (form.picture) {
        m_background = QString::fromUtf8(form.picture);
        checkPicture(m_background, QStringLiteral("its background"));
    }
    m_canvas.changed = [this] { update(); };
    m_canvas.owner = QStringLiteral("window ") + m_name;
    m_canvas.font = form.font;
    if (form.fore != colors::Unset)
        m_canvas.foreColor = colors::fromStored(form.fore);
    if (form.fill != colors::Unset)
        m_canvas.fillColor = colors::fromStored(form.fill);
    m_canvas.fillSolid = form.style & style::SolidFill;
    for (const ControlRow& row : layout)
        build(row);
    resize(designSize());
}

Form::~Form() {
    if (m_dragSource)
        endDrag();
}

QSize Form::designSize() const {
    return QSize(static_cast<int>(std::lround(m_designTwips.width() / twips::kPerPixel)),
                 static_cast<int>(std::lround(m_designTwips.height() / twips::kPerPixel)));
}

void Form::place(const Placed& p) {
    p.widget->setGeometry(twips::toPixels(p.rect, m_scale, p.inFrame ? QPointF() : m_origin));
    p.widget->setFont(fonts::font(p.hasFont ? p.font : m_font, m_scale));
    if (auto* label = qobject_cast<QLabel*>(p.widget); label && !label->wordWrap()) {
        // Text starts at the top of its label, as the layouts expect; only
        // where the face is taller than the label was made for does the line
        // move to the middle, so that none of it is cut off.
        const bool fits = QFontMetrics(label->font()).height() <= label->height();
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | (fits ? Qt::AlignTop : Qt::AlignVCenter));
    }
    if (auto* box = dynamic_cast<PictureBox*>(p.widget))
        box->setScale(m_scale);
    else if (auto* image = dynamic_cast<ImageBox*>(p.widget))
        image->setScale(m_scale);
    else if (auto* anim = dynamic_cast<Animation*>(p.widget))
        anim->setScale(m_scale);
    else if (auto* chart = qobject_cast<BarChart*>(p.widget))
        chart->setScale(m_scale);
}

Form::Placed* Form::placed(const QString& name) {
    for (Placed& p : m_placed)
        if (p.name == name)
            return &p;
    return nullptr;
}

const Form::Placed* Form::placed(const QString& name) const {
    return const_cast<Form*>(this)->placed(name);
}

void Form::resizeEvent(QResizeEvent*) {
    const QSize design = designSize();
    // One scale for both directions keeps the layout's proportions; the
    // content is centred in whatever room is left over.
    m_scale = std::min(static_cast<double>(width()) / design.width(), static_cast<double>(height()) / design.height());
    if (m_givenScale > 0 && size() == design * m_givenScale)
        m_scale = m_givenScale;
    m_origin = QPointF((width() - design.width() * m_scale) / 2.0, (height() - design.height() * m_scale) / 2.0);
    for (const Placed& p : m_placed)
        place(p);
    update();
}

QSize Form::backgroundSize() const { return pictures::designSize(m_background).expandedTo(designSize()); }

void Form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background picture is laid like the controls: at the window's one
    // scale, from the layout's origin, so whatever stands at a place of the
    // picture stays over that place however the window is sized. A window
    // larger than its picture (a menu that has grown a button, full screen)
    // has the picture painted out to its own size.
    QPixmap bg;
    if (!m_background.isEmpty())
        bg = pictures::pixmap(m_background, m_scale, devicePixelRatioF(), backgroundSize());
    // Under an opaque picture that covers the whole window no colour is
    // filled first: at full-screen sizes every pass over the window's pixels
    // takes a noticeable part of a frame.
    if (bg.isNull() || bg.hasAlphaChannel() || !QRectF(m_origin, bg.deviceIndependentSize()).contains(QRectF(rect())))
        p.fillRect(rect(), m_backColor);
    if (!bg.isNull()) {
        p.drawPixmap(m_origin, bg);
        paintMargins(p, bg);
    }
    if (!m_canvas.ops().empty()) {
        p.translate(m_origin);
        m_canvas.paint(p, m_scale, devicePixelRatioF());
    }
}

void Form::paintMargins(QPainter& p, const QPixmap& background) {
    // Where the window is wider or taller than its layout (full screen, or a
    // size given by hand), the picture's outermost rows and columns are drawn
    // out to the window's edges: the scene's colours go on to the edge of the
    // screen, and no part of the picture (a title, a figure) is repeated.
    const QRectF laid(m_origin, background.deviceIndependentSize());
    const QRectF whole = rect();
    if (background.isNull() || laid.contains(whole))
        return;
    const double w = background.width(), h = background.height();
    const double edge = background.devicePixelRatio();  // one pixel of the window, in the picture
    const double lefts[] = {whole.left(), laid.left(), laid.right()};
    const double rights[] = {laid.left(), laid.right(), whole.right() + 1};
    const double tops[] = {whole.top(), laid.top(), laid.bottom()};
    const double bottoms[] = {laid.top(), laid.bottom(), whole.bottom() + 1};
    const double sourceXs[] = {0, 0, w - edge};
    const double sourceWs[] = {edge, w, edge};
    const double sourceYs[] = {0, 0, h - edge};
    const double sourceHs[] = {edge, h, edge};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF target(QPointF(lefts[column], tops[row]), QPointF(rights[column], bottoms[row]));
            if ((row == 1 && column == 1) || target.width() <= 0 || target.height() <= 0)
                continue;
            p.drawPixmap(target, background, QRectF(sourceXs[column], sourceYs[row], sourceWs[column], sourceHs[row]));
        }
}
