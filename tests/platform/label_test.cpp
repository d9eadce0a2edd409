#include <QImage>
#include <QLabel>

#include "harness.h"

namespace {

constexpr FormRow kForm{"blanks", "空格", 4500, 900, 0x00FFFFFF};
constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "一    一", .left = 0, .top = 0, .width = 4500, .height = 900,
     .font = {"华文中宋", 24, true}, .style = style::Transparent},
    {.name = "Label2", .kind = Kind::Label, .caption = "一二三", .left = 1500, .top = 0, .width = 600, .height = 900,
     .font = {"华文中宋", 24, true}, .style = style::Transparent | style::Center},
};

// The columns of `image` that hold any dark pixel.
std::vector<int> inkColumns(const QImage& image) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                columns.push_back(x);
                break;
            }
    return columns;
}

}  // namespace

// A run of blanks in a Chinese face is as wide as half a character per blank,
// also on a single line, so an answer box laid over the run leaves the words
// either side of it clear. The text itself keeps its ASCII blanks.
TEST(Labels, BlanksInAChineseFaceAreHalfACharacterWide) {
    Harness h;
    Form form(kForm, kLayout);
    form.show();
    QLabel* label = form.label("Label1");
    EXPECT_EQ(label->text(), QString("一    一"));
    const int em = label->font().pixelSize();
    const std::vector<int> ink = inkColumns(label->grab().toImage());
    ASSERT_FALSE(ink.empty());
    int widestGap = 0;
    for (std::size_t i = 1; i < ink.size(); ++i)
        widestGap = std::max(widestGap, ink[i] - ink[i - 1] - 1);
    // Four half characters, plus the little room each glyph leaves at its side.
    EXPECT_GE(widestGap, 2 * em);
    EXPECT_LE(widestGap, 2 * em + em / 3);
}

// A line too long for its label is set smaller, so neither end is cut off:
// the ink stays clear of both edges and still spans most of the label.
TEST(Labels, ALineTooLongForItsLabelIsSetSmaller) {
    Harness h;
    Form form(kForm, kLayout);
    form.show();
    QLabel* label = form.label("Label2");
    ASSERT_GT(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
    const std::vector<int> ink = inkColumns(label->grab().toImage());
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.front(), 1);
    EXPECT_LE(ink.back(), label->width() - 2);
    EXPECT_GE(ink.back() - ink.front(), label->width() * 3 / 4);
}

// A window filling a large screen sets its texts far larger than the glyphs
// Qt keeps ready-drawn: at every scale the program may take, a label's and a
// button's text still show, across most of their width.
TEST(Labels, TextsShowAtEveryScaleUpToAFullLargeScreen) {
    Harness h;
    constexpr ControlRow kButtonLayout[] = {
        {.name = "Command1", .kind = Kind::Button, .caption = "退出", .left = 2400, .top = 0, .width = 1500,
         .height = 900, .font = {"华文中宋", 24, true}},
    };
    Form form(kForm, kLayout);
    form.addControl(kButtonLayout[0]);
    form.show();
    for (double scale : {1.0, 2.25, 4.5}) {
        SCOPED_TRACE(scale);
        form.resize(form.designSize() * scale);
        // The label's line is set smaller to fit; the button's text is shown
        // at its size.
        QWidget* label = form.control("Label2");
        std::vector<int> ink = inkColumns(label->grab().toImage());
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.back() - ink.front(), label->width() * 3 / 4);
        QWidget* button = form.control("Command1");
        ink = inkColumns(button->grab().toImage());
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.back() - ink.front(), QFontMetrics(button->font()).horizontalAdvance("退出") * 3 / 4);
    }
}
