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

QRectF Form::backgroundArea() const {
    return QRectF(-m_origin / m_scale, QSizeF(size()) / m_scale);
}

void Form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background picture is laid like the controls: at the window's one
    // scale, its top left corner at the layout's origin, so whatever stands
    // at a place of the picture stays over that place however the window is
    // sized. It is painted for the whole window: where the window is wider
    // or taller than its layout (full screen, or a size given by hand) the
    // scene goes on to the window's edges, the layout centred over it.
    QPixmap bg;
    if (!m_background.isEmpty())
        bg = pictures::pixmap(m_background, m_scale, devicePixelRatioF(), backgroundSize(), backgroundArea());
    // Under an opaque picture that covers the whole window no colour is
    // filled first: at full-screen sizes every pass over the window's pixels
    // takes a noticeable part of a frame. A picture that is not a scene
    // leaves the margins beside it in the window's back colour.
    if (bg.isNull() || bg.hasAlphaChannel() || !QRectF(QPointF(0, 0), bg.deviceIndependentSize()).contains(QRectF(rect())))
        p.fillRect(rect(), m_backColor);
    if (!bg.isNull())
        p.drawPixmap(QPointF(0, 0), bg);
    if (!m_canvas.ops().empty()) {
        p.translate(m_origin);
        m_canvas.paint(p, m_scale, devicePixelRatioF());
    }
}

