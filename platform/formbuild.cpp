// Making a form's controls from the rows of its layout table.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/barchart.h"
#include "platform/form.h"
#include "platform/programstyle.h"

namespace {

void setColour(QWidget* w, QPalette::ColorRole role, std::uint32_t stored) {
    if (stored == colors::Unset)
        return;
    QPalette pal = w->palette();
    pal.setColor(role, colors::fromStored(stored));
    w->setPalette(pal);
}

// Every text box takes an answer, the longest of them an equation such as
// "25-10=15". A box that took anything pasted into it would lay out and
// repaint all of it on every key: a page of text freezes the window.
constexpr int kTextBoxMaxLength = 16;

Qt::Alignment alignmentOf(unsigned s) {
    const Qt::Alignment horizontal = (s & style::Center) ? Qt::AlignHCenter
                                     : (s & style::Right) ? Qt::AlignRight
                                                          : Qt::AlignLeft;
    return horizontal;
}

}  // namespace

void Form::build(const ControlRow& row, QWidget* made) {
    const QString name = QString::fromUtf8(row.name);
    QWidget* parent = this;
    if (row.in) {
        // A sound player or timer may name a container; it has no place in it.
        const bool placedControl = row.kind != Kind::Sound && row.kind != Kind::Timer;
        parent = m_widgets.value(QString::fromUtf8(row.in), nullptr);
        if (!parent) {
            unknownName(QString::fromUtf8(row.in));
            parent = this;
        }
        if (!placedControl)
            parent = this;
    }

    m_kinds.insert(name, row.kind);
    if (row.kind == Kind::Sound) {
        m_sounds.push_back(new SoundPlayer(this, name));
        return;
    }
    if (row.kind == Kind::Timer) {
        auto* timer = new Timer(this, row.interval);
        timer->setObjectName(name);
        m_timers.insert(name, timer);
        return;
    }

    const QString caption = QString::fromUtf8(row.caption);
    QWidget* w = made;
    if (made)
        made->setParent(parent);
    else switch (row.kind) {
    case Kind::Label: {
        auto* label = new Label(caption, parent);
        label->setAlignment(alignmentOf(row.style) | Qt::AlignTop);
        label->setWordWrap(row.style & style::WordWrap);
        label->setAutoFillBackground(!(row.style & style::Transparent));
        if (row.style & style::Border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        setColour(label, QPalette::WindowText, row.fore);
        setColour(label, QPalette::Window, row.back);
        if (row.style & style::Clickable)
            label->setCursor(Qt::PointingHandCursor);
        label->setOutlined(row.style & style::Outlined);
        w = label;
        break;
    }
    case Kind::Button: {
        auto* button = new Button(caption, parent);
        button->setFocusPolicy(Qt::StrongFocus);
        if (row.style & style::Graphical) {
            button->setProperty(kGraphicalProperty, true);
            setColour(button, QPalette::Button, row.back);
            button->setAutoFillBackground(true);
        }
        setColour(button, QPalette::ButtonText, row.fore);
        w = button;
        break;
    }
    case Kind::TextBox: {
        auto* edit = new QLineEdit(caption, parent);
        edit->setMaxLength(kTextBoxMaxLength);
        edit->setAlignment(alignmentOf(row.style) | Qt::AlignVCenter);
        edit->setFrame(!(row.style & style::NoBorder));
        setColour(edit, QPalette::Text, row.fore);
        setColour(edit, QPalette::Base, row.back);
        w = edit;
        break;
    }
    case Kind::Option: {
        auto* option = new QRadioButton(caption, parent);
        setColour(option, QPalette::WindowText, row.fore);
        w = option;
        break;
    }
    case Kind::Frame: {
        auto* frame = new Frame(caption, parent);
        frame->setOutlined(row.style & style::Outlined);
        // The caption sits on the frame's top edge, as frames have always
        // looked, rather than above it.
        frame->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid #808080; border-radius: 2px; margin-top: 0.55em; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 0.5em; padding: 0 2px; }"));
        setColour(frame, QPalette::WindowText, row.fore);
        w = frame;
        break;
    }
    case Kind::PictureBox: {
        auto* box = new PictureBox(parent);
        box->setBorder(!(row.style & style::NoBorder));
        setColour(box, QPalette::Window, row.back == colors::Unset ? 0x8000000Fu : row.back);
        setColour(box, QPalette::WindowText, row.fore);
        // The drawing state comes from the row: what the box draws is
        // outlined and printed in its fore colour, filled with its fill
        // colour when its fill is solid, and printed in its font.
        Canvas& canvas = box->canvas();
        canvas.owner = QStringLiteral("window %1: %2").arg(m_name, name);
        canvas.font = row.font.face ? row.font : m_font;
        if (row.fore != colors::Unset)
            canvas.foreColor = colors::fromStored(row.fore);
        if (row.fill != colors::Unset)
            canvas.fillColor = colors::fromStored(row.fill);
        canvas.fillSolid = row.style & style::SolidFill;
        w = box;
        break;
    }
    case Kind::Image: {
        auto* image = new ImageBox(parent);
        if (row.picture) {
            image->setPicture(QString::fromUtf8(row.picture));
            checkPicture(image->picture(), name);
        }
        w = image;
        break;
    }
    case Kind::Animation:
        w = new Animation(parent);
        break;
    case Kind::Chart:
        w = new BarChart(parent);
        break;
    case Kind::Sound:
    case Kind::Timer:
        break;
    }
    if (!w)
        return;

    w->setObjectName(name);
    w->installEventFilter(this);
    if (row.style & style::Hidden)
        w->hide();
    m_widgets.insert(name, w);
    if (row.dragIcon) {
        m_dragIcons.insert(name, QString::fromUtf8(row.dragIcon));
        checkPicture(QString::fromUtf8(row.dragIcon), name + QStringLiteral("'s drag icon"));
    }

    Placed p;
    p.widget = w;
    p.rect = QRectF(row.left, row.top, row.width, row.height);
    p.font = row.font;
    p.hasFont = row.font.face != nullptr;
    p.inFrame = parent != this;
    p.name = name;
    m_placed.push_back(p);
    place(m_placed.back());
}
