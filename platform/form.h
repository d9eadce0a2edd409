#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/handlerlists.h"
#include "platform/layout.h"
#include "platform/sound.h"

class QLabel;
class QPainter;
class QPixmap;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class BarChart;
class FormManager;

// One window of the program: its controls come from a layout table, its
// behaviour from the handlers a subclass wires to them by control name.
// Everything is placed in twips; the form turns them into pixels at the
// current scale, so a resized window scales its whole content uniformly.
//
// A control name that names no control of the form, a control used as a kind
// it is not, and a picture name the picture library does not know are
// programming errors: where names are checked (every build but the packaged
// release) they stop the program at once, naming the window and the name,
// instead of leaving a dead window.
class Form : public QWidget {
    Q_OBJECT
    // The form's kept drawing, one operation a line (see Canvas::describe).
    Q_PROPERTY(QStringList drawing READ drawing)
public:
    Form(const FormRow& form, std::span<const ControlRow> layout);
    ~Form() override;

    const QString& formName() const { return m_name; }
    FormManager* manager() const { return m_manager; }
    void setManager(FormManager* manager) { m_manager = manager; }

    // Lets a hidden form give back its window on the screen; see form.cpp.
    void releaseWindow();
    // Lays the hidden form out at its given size now, and draws each of its
    // controls once off the screen, so that the fonts and characters it
    // shows are ready when it is shown. Pictures are left to their painting.
    void makeAhead();
    // Keeps those of its pictures painted ahead that are ready, so that the
    // rest may be dropped before it is shown.
    void keepAhead();

    // Runs once, after the form is made and before it is first shown.
    virtual void load() {}
    // Runs every time the form is shown (becomes the program's active form).
    virtual void activate() {}
    // What closing the window through its title bar does.
    std::function<void()> onTitleBarClose;

    // Adds a control after the layout's own, as a row of the layout would;
    // `made` is the widget to use in place of the one the row's kind makes.
    void addControl(const ControlRow& row, QWidget* made = nullptr) { build(row, made); }

    // Controls by name, each typed lookup of the kind it returns.
    QWidget* control(const QString& name) const;
    bool hasControl(const QString& name) const { return m_widgets.contains(name) || m_timers.contains(name); }
    QLabel* label(const QString& name) const;
    QPushButton* button(const QString& name) const;
    QLineEdit* textBox(const QString& name) const;
    QRadioButton* option(const QString& name) const;
    QGroupBox* frame(const QString& name) const;
    PictureBox* pictureBox(const QString& name) const;
    ImageBox* image(const QString& name) const;
    Animation* animation(const QString& name) const;
    Timer* timer(const QString& name) const;
    BarChart* chart(const QString& name) const;
    SoundPlayer& sound(const QString& name = QStringLiteral("mciwave"));
    // The form's own drawing surface.
    Canvas& canvas() { return m_canvas; }
    QStringList drawing() const { return m_canvas.describe(); }

    // Control properties that windows change at run time.
    QString caption(const QString& name) const;
    void setCaption(const QString& name, const QString& text);
    void setShown(const QString& name, bool visible);
    bool isShown(const QString& name) const;
    // Colours as the layouts store them (&H00BBGGRR& or a system colour).
    void setBackColor(const QString& name, std::uint32_t stored);
    QColor backColor(const QString& name) const;
    void setForeColor(const QString& name, std::uint32_t stored);
    void moveControl(const QString& name, int left, int top, int width = -1, int height = -1);
    QRect designRect(const QString& name) const;
    // Centres the control `sign` (a picture standing for a character the
    // faces lack, such as the division sign) in the widest run of blanks of
    // the single-line label `label`, from the text's measured layout.
    void placeInGap(const QString& sign, const QString& label);
    // An image takes the size of the picture it is given.
    void setPicture(const QString& name, const QString& picture);
    void setFocusTo(const QString& name);

    // Event handlers, wired by control name. Every event keeps a list per
    // control: a second handler of an event runs after the ones before it.
    void onClick(const QString& name, std::function<void()> handler);
    // Enter pressed in a text box: the one way a typed answer is given.
    void onEnter(const QString& name, std::function<void()> handler);
    void onGotFocus(const QString& name, std::function<void()> handler);
    void onMouseDown(const QString& name, std::function<void(int button, int shift, double x, double y)> handler);
    // DragOver of a drop target: the dragged control, the pointer in twips of
    // the target, and the state (0 entering, 1 leaving, 2 over).
    void onDragOver(const QString& name, std::function<void(QWidget* source, double x, double y, int state)> handler);

    // Manual drag: begun from a MouseDown handler, ended by a target or by
    // releasing the button.
    void beginDrag(const QString& source);
    void endDrag();
    bool isDragging() const { return m_dragSource != nullptr; }

    double scale() const { return m_scale; }
    // The scale the program gives the form with its next size: at exactly
    // that size the form takes this scale, unrounded, so that pictures
    // painted ahead for the scale fit it.
    void setGivenScale(double scale) { m_givenScale = scale; }
    QSize designSize() const;  // in pixels
    // The name of the window's background picture; empty where it has none.
    const QString& backgroundPicture() const { return m_background; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    struct Placed {
        QWidget* widget = nullptr;
        QRectF rect;       // twips, relative to the container
        FontSpec font;
        bool hasFont = false;
        bool inFrame = false;
        QString name;
    };
    void build(const ControlRow& row, QWidget* made = nullptr);
    void place(const Placed& p);
    Placed* placed(const QString& name);
    const Placed* placed(const QString& name) const;
    // The background picture's size in design pixels: the picture's own,
    // painted out to the layout's when the layout is larger.
    QSize backgroundSize() const;
    // The window's rectangle in the background picture's design pixels,
    // which the picture is painted to cover.
    QRectF backgroundArea() const;
    void dragMove(QWidget* from, QPointF pos);
    // Report a name that names no control, a control of another kind than
    // it is used as, and an unknown picture; see the class comment.
    void unknownName(const QString& name) const;
    void wrongKind(const QString& name, Kind wanted) const;
    void checkPicture(const QString& picture, const QString& usedBy) const;
    template <class T>
    T* typed(const QString& name, Kind kind) const;

    QString m_name;
    QSize m_designTwips;
    QString m_background;
    QColor m_backColor;
    FontSpec m_font;  // taken by the controls that name no font
    std::vector<Placed> m_placed;
    QHash<QString, QWidget*> m_widgets;
    QHash<QString, Kind> m_kinds;
    QHash<QString, Timer*> m_timers;
    std::vector<SoundPlayer*> m_sounds;
    QHash<QString, QString> m_dragIcons;
    HandlerLists<> m_clicks;
    HandlerLists<> m_enters;
    HandlerLists<> m_focus;
    HandlerLists<int, int, double, double> m_mouseDowns;
    HandlerLists<QWidget*, double, double, int> m_dragOvers;
    std::vector<QWidget*> m_dropTargets;  // in the order their first handler was wired
    QObject* m_pressed = nullptr;
    QWidget* m_dragSource = nullptr;
    std::vector<QWidget*> m_dragInside;  // drop targets the pointer is over
    Canvas m_canvas;
    double m_scale = 1.0;
    double m_givenScale = 0.0;
    QPointF m_origin;
    FormManager* m_manager = nullptr;
};
