#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <functional>

#include "harness.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace {

// A background with one black mark at (40, 20)-(60, 40) of its 100 x 100
// design pixels, where the sample's label stands.
void markedBackground(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    p.fillRect(QRectF(40, 20, 20, 20), Qt::black);
}
constexpr pictures::Artwork kTestArt[] = {{"test.marked", 100, 100, markedBackground}};

constexpr FormRow kForm{"sample", "样例", 3000, 2000};
constexpr ControlRow kLayout[] = {
    {.name = "Picture1", .kind = Kind::PictureBox, .left = 0, .top = 0, .width = 1500, .height = 1500,
     .font = {"MS Sans Serif", 24, true}, .fore = 0x00FF0000, .back = 0x00FFFFFF, .fill = 0x0000FF00,
     .style = style::SolidFill | style::NoBorder},
    {.name = "Picture2", .kind = Kind::PictureBox, .left = 1500, .top = 300, .width = 1500, .height = 1500},
    {.name = "Label1", .kind = Kind::Label, .caption = "文字", .left = 1500, .top = 0, .width = 1500, .height = 300,
     .font = {"华文中宋", 12, true}, .style = style::Clickable},
    {.name = "Command1", .kind = Kind::Button, .caption = "按钮", .left = 0, .top = 1600, .width = 900, .height = 300},
    {.name = "Timer1", .kind = Kind::Timer, .interval = 20},
    {.name = "mciwave", .kind = Kind::Sound},
};

constexpr FormRow kMarkedForm{"marked", "背景", 1500, 1500, colors::Unset, "test.marked"};
constexpr ControlRow kMarkedLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .left = 600, .top = 300, .width = 300, .height = 300,
     .style = style::Transparent},
};

}  // namespace

TEST(Forms, LayoutNamesCaptionAndTwips) {
    Harness h;
    Form form(kForm, kLayout);
    EXPECT_EQ(form.objectName(), QString("sample"));
    EXPECT_EQ(form.windowTitle(), QString("样例"));
    EXPECT_EQ(form.size(), QSize(200, 133));
    EXPECT_EQ(form.control("Label1")->geometry(), QRect(100, 0, 100, 20));
    // Chinese text is set in the Simplified Chinese face; bold, in the
    // program's own cut of it.
    EXPECT_EQ(QFontInfo(form.label("Label1")->font()).family(), QString("Suanyuan Serif"));
}

TEST(Forms, PictureBoxDrawsWithTheStateOfItsRow) {
    Harness h;
    Form form(kForm, kLayout);
    Canvas& c = form.pictureBox("Picture1")->canvas();
    c.box(0, 0, 600, 600);
    c.circle(1050, 300, 300, 0.5);
    c.currentX = 120;
    c.currentY = 900;
    c.print(7);
    c.print("个");
    EXPECT_EQ(form.pictureBox("Picture1")->property("drawing").toStringList(),
              (QStringList{"box 0 0 600 600 fore=#0000ff fill=#00ff00", "circle 1050 300 300 0.5 fore=#0000ff fill=#00ff00",
                           "print \" 7 \" 120 900", "print \"个\" 0 " + QString::number(c.ops()[3].y1, 'g', 10)}));
    // Printed text takes the box's own font, not a small default.
    EXPECT_EQ(c.ops()[2].font.size, 24);
    EXPECT_GT(c.ops()[3].y1, 900 + 24 * 15);
    const QImage drawn = form.pictureBox("Picture1")->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(20, 20), QColor(Qt::green));  // filled inside
    EXPECT_EQ(drawn.pixelColor(0, 20), QColor(Qt::blue));    // outlined in the fore colour
    EXPECT_EQ(drawn.pixelColor(70, 20), QColor(Qt::green));  // the ellipse's centre
    EXPECT_EQ(drawn.pixelColor(70, 2), QColor(Qt::white));   // above the squashed ellipse

    // A box without a solid fill is only outlined; without a row colour, in black.
    Canvas& open = form.pictureBox("Picture2")->canvas();
    open.box(0, 0, 600, 600);
    EXPECT_EQ(open.describe(), QStringList{"box 0 0 600 600 fore=#000000"});
    c.cls();
    EXPECT_TRUE(c.ops().empty());
}

TEST(Forms, BackColorChangesAtRunTime) {
    Harness h;
    Form form(kForm, kLayout);
    form.setBackColor("Label1", 0x00FF0000);
    EXPECT_EQ(form.backColor("Label1"), QColor(Qt::blue));
    EXPECT_EQ(form.label("Label1")->grab().toImage().pixelColor(1, 1), QColor(Qt::blue));
    form.setShown("Label1", false);
    EXPECT_FALSE(form.isShown("Label1"));
}

// A widened window keeps one scale for both directions; the background is
// laid at that scale from the same origin as the controls, so a label placed
// over a mark of the picture stays over it.
TEST(Forms, BackgroundStaysUnderItsControlsAtAnotherAspectRatio) {
    Harness h;
    pictures::install(kTestArt);
    Form form(kMarkedForm, kMarkedLayout);
    for (QSize size : {QSize(100, 100), QSize(300, 150), QSize(120, 260)}) {
        SCOPED_TRACE(size.width());
        form.resize(size);
        const QImage shot = form.grab().toImage();
        const QRect label = form.control("Label1")->geometry();
        EXPECT_EQ(shot.pixelColor(label.center()), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(label.left() - 2, label.center().y()), QColor(Qt::white));
    }
}

TEST(Forms, EveryKindOfControlRunsEveryClickHandlerInOrder) {
    Harness h;
    Form form(kForm, kLayout);
    form.show();
    for (const char* name : {"Command1", "Label1"}) {
        SCOPED_TRACE(name);
        QStringList ran;
        form.onClick(name, [&] { ran << "first"; });
        form.onClick(name, [&] { ran << "second"; });
        h.click(&form, name);
        EXPECT_EQ(ran, (QStringList{"first", "second"}));
    }
}

using FormsDeathTest = ::testing::Test;

TEST_F(FormsDeathTest, AMisspeltNameStopsNamingWindowAndName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Harness h;
    Form form(kForm, kLayout);
    EXPECT_DEATH(form.control("Lable1"), "window sample: no control named \"Lable1\"");
    EXPECT_DEATH(form.onClick("Comand1", [] {}), "no control named \"Comand1\"");
    EXPECT_DEATH(form.timer("Timer2"), "no control named \"Timer2\"");
    static constexpr ControlRow kBadContainer[] = {
        {.name = "Option1", .kind = Kind::Option, .caption = "加法", .in = "Frame9"}};
    EXPECT_DEATH(Form(kForm, kBadContainer), "no control named \"Frame9\"");
}

// A control used as a kind it is not, and a picture name the library does
// not know wherever it is named, stop the program naming window and name.
TEST_F(FormsDeathTest, AWrongKindOrPictureStopsSayingWhatIsWrong) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Harness h;
    static constexpr ControlRow kBadImage[] = {
        {.name = "Image1", .kind = Kind::Image, .width = 300, .height = 300, .picture = "basket.O"}};
    static constexpr ControlRow kBadIcon[] = {{.name = "Label1", .kind = Kind::Label, .dragIcon = "apple.drag"}};
    static constexpr FormRow kBadBackground{"sample", "样例", 3000, 2000, colors::Unset, "pond.bacground"};
    Form form(kForm, kLayout);
    const struct {
        std::function<void()> use;
        const char* says;
    } cases[] = {
        {[&] { form.textBox("Label1"); }, "window sample: Label1 is a label, not a text box"},
        {[&] { form.onEnter("Command1", [] {}); }, "window sample: Command1 is a button, not a text box"},
        {[&] { form.image("Picture1"); }, "window sample: Picture1 is a picture box, not an image"},
        {[] { Form(kForm, kBadImage); }, "window sample: Image1 names no picture \"basket.O\""},
        {[] { Form(kForm, kBadIcon); }, "window sample: Label1's drag icon names no picture \"apple.drag\""},
        {[] { Form(kBadBackground, kLayout); }, "window sample: its background names no picture"},
        {[&] { form.pictureBox("Picture1")->canvas().paintPicture("frogg", 0, 0); },
         "window sample: Picture1: no picture named \"frogg\""},
    };
    for (const auto& c : cases)
        EXPECT_DEATH(c.use(), c.says);
    // A right name passes.
    form.pictureBox("Picture1")->canvas().paintPicture("apple", 0, 0);
    EXPECT_EQ(form.pictureBox("Picture1")->canvas().describe(), QStringList{"picture apple 0 0"});
}

TEST(Forms, TimersTickByThemselvesWhileTheWindowIsHidden) {
    Harness h;
    services().timersRun = true;
    Form form(kForm, kLayout);
    int ticks = 0;
    form.timer("Timer1")->onTick = [&] { ++ticks; };
    form.show();
    form.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, 5000));
    form.timer("Timer1")->setEnabled(false);
    const int stopped = ticks;
    QTest::qWait(60);
    EXPECT_EQ(ticks, stopped);
}

TEST(Forms, SoundPlayerKeepsTheCommandsItWasSent) {
    Harness h;
    Form form(kForm, kLayout);
    form.sound().setCommand("open");
    form.sound().setCommand("play");
    form.sound().setCommand("prev");
    QObject* player = form.findChild<QObject*>("mciwave");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->property("commands").toStringList(), (QStringList{"open", "play", "prev"}));
}

TEST(Forms, DragNoticesEveryTargetAndATargetMayEndIt) {
    Harness h;
    Form form(kForm, kLayout);
    form.show();
    QStringList seen;
    form.onMouseDown("Picture1", [&](int button, int, double, double) {
        EXPECT_EQ(button, 1);
        form.beginDrag("Picture1");
    });
    form.onDragOver("Label1", [&](QWidget* source, double, double, int state) {
        seen << source->objectName() + ":" + QString::number(state);
    });
    h.drag(&form, "Picture1", {"Label1", "Label1", "Picture1"});
    EXPECT_EQ(seen, (QStringList{"Picture1:0", "Picture1:2", "Picture1:1"}));
    EXPECT_FALSE(form.isDragging());
    form.onDragOver("Picture1", [&](QWidget*, double, double, int) { form.endDrag(); });
    seen.clear();
    h.drag(&form, "Picture1", {"Picture1", "Label1"});
    EXPECT_TRUE(seen.isEmpty());
}

TEST(Forms, TextBoxesTakeAnAnswerNotAPage) {
    Harness h;
    Form* math = h.open("math");
    QLineEdit* box = math->textBox("output");
    QString page;
    for (int i = 0; i < 50000; ++i)
        page += QString::fromUtf8("😀");
    box->insert(page);
    EXPECT_LE(box->text().size(), 16);
    h.answer(math, "output", "25-10=15");
    EXPECT_EQ(box->text(), QString("25-10=15"));
}

TEST(Forms, AHiddenWindowGivesBackItsPixelsAndShowsAgainWhole) {
    Harness h;
    Form form(kForm, kLayout);
    form.pictureBox("Picture1")->canvas().filledBox(0, 0, 300, 300, Qt::red);
    form.show();
    form.hide();
    form.releaseWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowHandle(), nullptr);
    form.show();
    EXPECT_NE(form.windowHandle(), nullptr);
    EXPECT_EQ(form.pictureBox("Picture1")->grab().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(form.caption("Label1"), QString("文字"));
}

// The style keeps its pictures of a button by the palette it is drawn with:
// a window made afresh on every visit must draw its buttons with the same
// palette as the time before, or each visit adds pictures of its own.
TEST(Forms, ButtonsOfAWindowMadeAfreshDrawWithTheSamePaletteAsBefore) {
    Harness h;
    auto paletteOfAVisit = [&h] {
        Form* menu = h.open("sum1");  // unloaded on leaving, grey buttons
        const qint64 key = colors::shared(menu->button("Command1")->palette()).cacheKey();
        h.closeFromTitleBar(menu);
        h.settle();
        return key;
    };
    const qint64 first = paletteOfAVisit();
    EXPECT_FALSE(h.forms.isLoaded("sum1"));
    EXPECT_EQ(paletteOfAVisit(), first);
    // Another colour is another palette.
    EXPECT_NE(colors::shared(h.open("mathmain")->button("Command1")->palette()).cacheKey(), first);
}

// A window made ahead is laid out at the program's scale before it is shown,
// is the very window shown later, and runs its Load only then; one dropped
// unshown is gone, and the next showing makes the window afresh.
TEST(Forms, AWindowMadeAheadIsTheOneShownAndLoadsOnlyWhenShown) {
    Harness h;
    struct Counted : Form {
        int* loads;
        Counted(int* l) : Form(kForm, kLayout), loads(l) {}
        void load() override { ++*loads; }
    };
    int made = 0, loads = 0;
    QPointer<Form> last;
    FormManager forms;
    forms.add("sample", [&] {
        ++made;
        auto form = std::make_unique<Counted>(&loads);
        last = form.get();
        return form;
    });
    forms.screen().setScale(2);

    forms.makeAhead("sample");
    forms.makeAhead("sample");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(forms.isMadeAhead("sample"));
    EXPECT_EQ(forms.find("sample"), nullptr);
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->isVisible());
    EXPECT_EQ(last->control("Label1")->geometry(), QRect(200, 0, 200, 40));

    Form* shown = forms.show("sample");
    EXPECT_EQ(shown, last.data());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(forms.isMadeAhead("sample"));
    forms.makeAhead("sample");  // loaded already: nothing to make
    EXPECT_EQ(made, 1);

    forms.unload("sample");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forms.makeAhead("sample");
    QPointer<Form> unshown = last;
    forms.dropAhead();
    EXPECT_TRUE(unshown.isNull());
    forms.show("sample");
    EXPECT_EQ(made, 3);
    EXPECT_EQ(loads, 2);
}
