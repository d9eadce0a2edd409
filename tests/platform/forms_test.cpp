#include <QLabel>

#include "harness.h"
#include "platform/services.h"

namespace {

constexpr FormRow kForm{"sample", "样例", 3000, 2000};
constexpr ControlRow kLayout[] = {
    {.name = "Picture1", .kind = Kind::PictureBox, .left = 0, .top = 0, .width = 1500, .height = 1500},
    {.name = "Label1", .kind = Kind::Label, .caption = "文字", .left = 1500, .top = 0, .width = 1500, .height = 300,
     .font = {"华文中宋", 12, true}},
    {.name = "Timer1", .kind = Kind::Timer, .interval = 20},
};

}  // namespace

TEST(Forms, LayoutNamesCaptionAndTwips) {
    Harness h;
    Form form(kForm, kLayout);
    EXPECT_EQ(form.objectName(), QString("sample"));
    EXPECT_EQ(form.windowTitle(), QString("样例"));
    EXPECT_EQ(form.size(), QSize(200, 133));
    EXPECT_EQ(form.control("Label1")->geometry(), QRect(100, 0, 100, 20));
    // Chinese text is set in the Simplified Chinese face.
    EXPECT_EQ(QFontInfo(form.label("Label1")->font()).family(), QString("Noto Serif CJK SC"));
}

TEST(Forms, DrawingIsKeptAsOperations) {
    Harness h;
    Form form(kForm, kLayout);
    Canvas& c = form.pictureBox("Picture1")->canvas();
    c.circle(300, 300, 100, Qt::red, 0.5, true);
    c.currentX = 120;
    c.currentY = 240;
    c.print(7);
    c.print("个");
    ASSERT_EQ(c.ops().size(), 3u);
    EXPECT_EQ(c.ops()[1].text, QString(" 7 "));
    EXPECT_EQ(c.ops()[1].x1, 120);
    EXPECT_EQ(c.ops()[1].y1, 240);
    // After a print the next one starts on the following line.
    EXPECT_EQ(c.ops()[2].x1, 0);
    EXPECT_GT(c.ops()[2].y1, 240);
    const QImage drawn = form.pictureBox("Picture1")->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(20, 20), QColor(Qt::red));
    c.cls();
    EXPECT_TRUE(c.ops().empty());
}

TEST(Forms, TimersTickByHandInTestsAlsoWhileHidden) {
    Harness h;
    Form form(kForm, kLayout);
    int ticks = 0;
    form.timer("Timer1")->onTick = [&] { ++ticks; };
    form.hide();
    form.timer("Timer1")->tick();
    form.timer("Timer1")->tick();
    EXPECT_EQ(ticks, 2);
    form.timer("Timer1")->setEnabled(false);
    form.timer("Timer1")->tick();
    EXPECT_EQ(ticks, 2);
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
