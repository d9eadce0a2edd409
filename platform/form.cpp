#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QRadioButton>
#include <QTimer>

#include "platform/barchart.h"
#include "platform/blankruns.h"
#include "platform/formmanager.h"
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

void Form::prepareAhead() {
    // A hidden window gets its resize event only when it is shown.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resized(size(), QSize());
        QCoreApplication::sendEvent(this, &resized);
        setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    // Its pictures are painted on worker threads.
    if (!m_background.isEmpty())
        pictures::paintAhead(m_background, m_scale, devicePixelRatioF(), backgroundSize(), backgroundArea());
    // Drawing a text loads its faces at its size (with the faces that stand
    // in for characters the first lacks) and renders its characters into the
    // program's glyph cache, which the window's own painting then finds.
    QImage scratch;
    for (QWidget* control : findChildren<QWidget*>()) {
        if (auto* image = dynamic_cast<ImageBox*>(control)) {
            image->paintAhead();
            continue;
        }
        if (control->size().isEmpty())
            continue;
        if (scratch.width() < control->width() || scratch.height() < control->height())
            scratch = QImage(control->size().expandedTo(scratch.size()), QImage::Format_ARGB32_Premultiplied);
        control->render(&scratch, QPoint(), QRegion(), QWidget::RenderFlags());
    }
}

void Form::takePaintedAhead() {
    if (!m_background.isEmpty())
        pictures::takePaintedAhead(m_background, m_scale, devicePixelRatioF(), backgroundSize(), backgroundArea());
    for (QWidget* control : findChildren<QWidget*>())
        if (auto* image = dynamic_cast<ImageBox*>(control))
            image->takePaintedAhead();
}

void Form::releaseWindow() {
    // A hidden form keeps its controls, variables and drawing, but not the
    // pixels of its window: they are painted again when it is next shown,
    // and the many windows a visit leaves hidden do not each hold a copy of
    // themselves. Done from the event loop, since the form may be hiding
    // itself from one of its own handlers.
    QTimer::singleShot(0, this, [this] {
        if (isHidden() && testAttribute(Qt::WA_WState_Created))
            destroy();
    });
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

void Form::closeEvent(QCloseEvent* event) {
    // A close through the window's title bar is the user's own, and there it
    // does what the window's exit does; it never takes a window away by
    // itself. Every other close comes from the program being asked to end
    // (the desktop logging out, a quit, a close of every window), and the
    // program ends, whichever window is shown.
    const bool ending = m_manager && m_manager->isEnding();
    if (event->spontaneous() && !ending) {
        event->ignore();
        if (onTitleBarClose)
            onTitleBarClose();
        return;
    }
    event->accept();
    if (m_manager && !ending)
        m_manager->end();
}

void Form::unknownName(const QString& name) const {
    reportBadName("window " + m_name.toUtf8() + ": no control named \"" + name.toUtf8() + '"');
}

QWidget* Form::control(const QString& name) const {
    QWidget* w = m_widgets.value(name, nullptr);
    if (!w)
        unknownName(name);
    return w;
}
namespace {

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Label: return "a label";
    case Kind::Button: return "a button";
    case Kind::TextBox: return "a text box";
    case Kind::Option: return "an option button";
    case Kind::Frame: return "a frame";
    case Kind::PictureBox: return "a picture box";
    case Kind::Image: return "an image";
    case Kind::Animation: return "an animation";
    case Kind::Sound: return "a sound player";
    case Kind::Timer: return "a timer";
    case Kind::Chart: return "a chart";
    }
    return "a control";
}

}  // namespace

void Form::wrongKind(const QString& name, Kind wanted) const {
    reportBadName("window " + m_name.toUtf8() + ": " + name.toUtf8() + " is " + kindName(m_kinds.value(name)) +
                  ", not " + kindName(wanted));
}

void Form::checkPicture(const QString& picture, const QString& usedBy) const {
    if (!pictures::has(picture))
        reportBadName("window " + m_name.toUtf8() + ": " + usedBy.toUtf8() + " names no picture \"" +
                      picture.toUtf8() + '"');
}

template <class T>
T* Form::typed(const QString& name, Kind kind) const {
    QWidget* w = control(name);
    if (!w)
        return nullptr;
    if (m_kinds.value(name) != kind) {
        wrongKind(name, kind);
        return nullptr;
    }
    return dynamic_cast<T*>(w);
}

QLabel* Form::label(const QString& name) const { return typed<QLabel>(name, Kind::Label); }
QPushButton* Form::button(const QString& name) const { return typed<QPushButton>(name, Kind::Button); }
QLineEdit* Form::textBox(const QString& name) const { return typed<QLineEdit>(name, Kind::TextBox); }
QRadioButton* Form::option(const QString& name) const { return typed<QRadioButton>(name, Kind::Option); }
QGroupBox* Form::frame(const QString& name) const { return typed<QGroupBox>(name, Kind::Frame); }
PictureBox* Form::pictureBox(const QString& name) const { return typed<PictureBox>(name, Kind::PictureBox); }
ImageBox* Form::image(const QString& name) const { return typed<ImageBox>(name, Kind::Image); }
Animation* Form::animation(const QString& name) const { return typed<Animation>(name, Kind::Animation); }
BarChart* Form::chart(const QString& name) const { return typed<BarChart>(name, Kind::Chart); }
Timer* Form::timer(const QString& name) const {
    Timer* t = m_timers.value(name, nullptr);
    if (!t)
        unknownName(name);
    return t;
}

SoundPlayer& Form::sound(const QString& name) {
    for (SoundPlayer* s : m_sounds)
        if (s->name() == name)
            return *s;
    unknownName(name);
    m_sounds.push_back(new SoundPlayer(this, name));
    return *m_sounds.back();
}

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
}

namespace {

// The palette role that a control's back or fore colour sets.
QPalette::ColorRole roleOf(QWidget* w, bool back) {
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
    if (auto* box = dynamic_cast<PictureBox*>(w))
        box->canvas().foreColor = colors::fromStored(stored);
}

void Form::setShown(const QString& name, bool visible) {
    if (QWidget* w = control(name))
        w->setVisible(visible);
}

bool Form::isShown(const QString& name) const {
    QWidget* w = control(name);
    return w && !w->isHidden();
}

void Form::moveControl(const QString& name, int left, int top, int width, int height) {
    Placed* p = placed(name);
    if (!p) {
        unknownName(name);
        return;
    }
    p->rect = QRectF(left, top, width < 0 ? p->rect.width() : width, height < 0 ? p->rect.height() : height);
    place(*p);
}

QRect Form::designRect(const QString& name) const {
    const Placed* p = placed(name);
    if (!p)
        unknownName(name);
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
    if (start < 0)
        return;
    // Measured in pixels at the current scale, placed back in twips.
    const QFontMetricsF m(l->font());
    const QRectF area = l->contentsRect();
    const double textWidth = m.horizontalAdvance(text);
    double x0 = area.left();
    if (l->alignment() & Qt::AlignHCenter)
        x0 = area.left() + (area.width() - textWidth) / 2;
    else if (l->alignment() & Qt::AlignRight)
        x0 = area.right() + 1 - textWidth;
    const double gapCentre = x0 + m.horizontalAdvance(text.left(start)) + m.horizontalAdvance(text.mid(start, length)) / 2;
    const double lineTop = (l->alignment() & Qt::AlignVCenter) ? area.top() + (area.height() - m.height()) / 2 : area.top();
    // The sign's middle stands level with the middle of the "=" sign.
    const double middle = lineTop + m.ascent() - m.xHeight() / 2;
    const double k = twips::kPerPixel / m_scale;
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
    const QSize size = pictures::designSize(picture);
    if (size.isValid())
        moveControl(name, p->rect.left(), p->rect.top(), size.width() * twips::kPerPixel,
                    size.height() * twips::kPerPixel);
}

void Form::setFocusTo(const QString& name) {
    if (QWidget* w = control(name))
        w->setFocus(Qt::OtherFocusReason);
}

void Form::onClick(const QString& name, std::function<void()> handler) {
    QWidget* w = control(name);
    if (!w)
        return;
    auto& handlers = m_clicks[w];
    if (handlers.empty()) {
        // Buttons report their own clicks (also from the keyboard); labels,
        // pictures and images are clicked through the event filter.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            QObject::connect(b, &QAbstractButton::clicked, this, [this, w] { runClicks(w); });
    }
    handlers.push_back(std::move(handler));
}

void Form::runClicks(QObject* control) {
    // Copy: a handler may unload the window or add handlers.
    const auto handlers = m_clicks.value(control);
    for (const auto& handler : handlers)
        handler();
}

void Form::onEnter(const QString& name, std::function<void()> handler) {
    if (QLineEdit* box = textBox(name))
        m_enters.insert(box, std::move(handler));
}

void Form::onGotFocus(const QString& name, std::function<void()> handler) {
    if (QWidget* w = control(name))
        m_focus.insert(w, std::move(handler));
}

void Form::onMouseDown(const QString& name, std::function<void(int, int, double, double)> handler) {
    if (QWidget* w = control(name))
        m_mouseDowns.insert(w, std::move(handler));
}

void Form::onDragOver(const QString& name, std::function<void(QWidget*, double, double, int)> handler) {
    if (QWidget* w = control(name))
        m_dropTargets.emplace_back(w, std::move(handler));
}
