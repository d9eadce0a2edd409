// A form's controls by name, each typed lookup of the kind it returns, and
// the report of a name that names nothing or a control of another kind.
#include "platform/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/barchart.h"
#include "platform/pictures.h"
#include "platform/services.h"

// Builds the report for a name missing from the form, prefixed with the form's own name so the
// message points at the window it came from.
void Form::unknownName(const QString& name) const {
    reportBadName("window " + m_name.toUtf8() + ": no control named \"" + name.toUtf8() + '"');
}

QWidget* Form::control(const QString& name) const {
    // A miss is reported here but still returns null, so every caller must check the result before
    // using it.
    QWidget* w = m_widgets.value(name, nullptr);
    if (!w)
        unknownName(name);
    return w;
}
namespace {

// Gives the noun and article used in wrong-kind reports; the return after the switch covers a
// value outside the listed kinds.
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

// The control's actual kind is read from m_kinds, giving a report such as: window X: total is a
// label, not a button.
void Form::wrongKind(const QString& name, Kind wanted) const {
    reportBadName("window " + m_name.toUtf8() + ": " + name.toUtf8() + " is " + kindName(m_kinds.value(name)) +
                  ", not " + kindName(wanted));
}

// Only reports an unknown picture name and does not stop the caller, which goes on to use the name
// anyway.
void Form::checkPicture(const QString& picture, const QString& usedBy) const {
    if (!pictures::has(picture))
        reportBadName("window " + m_name.toUtf8() + ": " + usedBy.toUtf8() + " names no picture \"" +
                      picture.toUtf8() + '"');
}

// The kind recorded in m_kinds is checked before the cast, so a wrong kind is reported by name and
// never reaches dynamic_cast; an unknown name is reported once, by control.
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
    // Timers are kept in m_timers, apart from m_widgets, so this lookup skips control() and the
    // kind check.
    Timer* t = m_timers.value(name, nullptr);
    if (!t)
        unknownName(name);
    return t;
}

// Searches the players by name in order; returns a reference, so it never gives null.
SoundPlayer& Form::sound(const QString& name) {
    for (SoundPlayer* s : m_sounds)
        if (s->name() == name)
            return *s;
    unknownName(name);
    // On a miss a player of that name is made and kept after the report, so later calls with the
    // same wrong name find it and raise no second report.
    m_sounds.push_back(new SoundPlayer(this, name));
    return *m_sounds.back();
}
