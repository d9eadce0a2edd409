#include "drills/fruitgroups.h"

#include <span>

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/numtext.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

using numtext::plain;

FruitGroups drawFruitGroups(RandomSource& random) {
    FruitGroups groups;
    groups.perGroup = random.draw(4, 1);
    groups.count = random.draw(6, 1);
    return groups;
}

QString fruitSource(int perGroup) {
    switch (perGroup) {
    case 1: return QStringLiteral("Image3");  // one banana
    case 2: return QStringLiteral("Image2");  // two oranges
    case 3: return QStringLiteral("Image1");  // three apples
    default: return QStringLiteral("Image4");  // four strawberries
    }
}

QPoint fruitGroupPlace(int index, int firstRowTop) {
    return {2500 * (index % 3) + 480, 1540 * (index / 3) + firstRowTop};
}

ProductEquations productEquations(const FruitGroups& groups) {
    const QString total = "=" + plain(groups.total());
    return {plain(groups.perGroup) + "x" + plain(groups.count) + total,
            plain(groups.count) + "x" + plain(groups.perGroup) + total};
}

QString sharingSentence(const FruitGroups& groups) {
    return "一共有" + plain(groups.total()) + "个水果，分给大家吃，每人" + plain(groups.perGroup) + "个，可分给几个人？";
}

namespace {

constexpr unsigned kCentred = style::Transparent | style::Center;

// The hidden images hold the four fruit pictures; the groups are copied from
// them onto the window.
constexpr ControlRow store(const char* name, const char* picture, int left, int top, int width, int height) {
    return {.name = name, .kind = Kind::Image, .left = left, .top = top, .width = width, .height = height,
            .style = style::Hidden, .picture = picture};
}

constexpr FormRow kMultiply2Form{"multiply2", "列乘法算式", 7230, 5940, palette::CaptionText};

constexpr ControlRow kMultiply2Layout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "列式计算共有多少个水果？", .left = 480, .top = 240,
     .width = 6495, .height = 735, .font = typeface::Song22, .fore = palette::DarkGreen, .style = kCentred},
    rows::answerBox("output", 1680, 4080, 2535, 615, typeface::Sans24, palette::DarkGreen),
    rows::feedbackLabel("Label2", 360, 5040, 5175, 615, typeface::Song22),
    rows::graphicalButton("Command1", "下一题", 5880, 4320, 1095, 495, palette::Pink),
    rows::graphicalButton("Command2", "退出", 5880, 5160, 1095, 495, palette::LightGrey),
    store("Image1", "fruit.apples3", 120, 5040, 1290, 810),
    store("Image2", "fruit.oranges", 1560, 5040, 900, 825),
    store("Image3", "fruit.banana", 2520, 5160, 1500, 660),
    store("Image4", "fruit.strawberries", 4440, 4920, 1350, 1035),
    rows::soundPlayer(),
};

constexpr FormRow kDevide2Form{"devide2", "这些水果可分给几个人？", 6990, 5730, palette::CaptionText};

constexpr ControlRow kDevide2Layout[] = {
    {.name = "Label1", .kind = Kind::Label, .left = 960, .top = 120, .width = 5415, .height = 975,
     .font = typeface::Song18, .fore = palette::DarkGreen, .style = style::Transparent | style::WordWrap},
    // The answer box stands at the end of the sentence's second line, low
    // enough to leave the first line readable above it.
    rows::answerBox("output", 5400, 600, 615, 495, typeface::Sans18, palette::DarkGreen),
    rows::feedbackLabel("Label2", 240, 4800, 5175, 615, typeface::Song22),
    rows::graphicalButton("Command1", "下一题", 5760, 4440, 1095, 495, palette::LightGreen),
    rows::graphicalButton("Command2", "退出", 5760, 5160, 1095, 495, palette::LightGrey),
    store("Image1", "fruit.apples3", 0, 4800, 1290, 810),
    store("Image2", "fruit.oranges", 1440, 4800, 900, 825),
    store("Image3", "fruit.banana", 2400, 4920, 1500, 660),
    store("Image4", "fruit.strawberries", 4080, 4680, 1350, 1035),
    rows::soundPlayer(),
};

constexpr Conventions kMultiply2Conventions{
    .feedback = "Label2",
    // Every further Enter with a right sentence counts again.
    .answerOpenFlag = false,
    .sound = true,
};

constexpr Conventions kDevide2Conventions{
    .feedback = "Label2",
    // Once answered right, the question waits for "下一题".
    .answerOpenFlag = true,
    .sound = true,
};

// What both fruit windows do for a question: draw the groups and paint them
// onto the window, three to a row.
class FruitGroupsWindow : public Exercise {
protected:
    FruitGroupsWindow(const FormRow& form, std::span<const ControlRow> layout, const Conventions& conventions,
                      int firstRowTop)
        : Exercise(form, layout, conventions), m_firstRowTop(firstRowTop) {}

    // The window's own part of a new question, once the groups are drawn.
    virtual void pose() {}

    const FruitGroups& groups() const { return m_groups; }

private:
    void newQuestion() final {
        startQuestion();
        canvas().cls();
        m_groups = drawFruitGroups(*services().random);
        pose();
        const QString picture = image(fruitSource(m_groups.perGroup))->picture();
        for (int i = 0; i < m_groups.count; ++i) {
            const QPoint at = fruitGroupPlace(i, m_firstRowTop);
            canvas().paintPicture(picture, at.x(), at.y());
        }
    }

    const int m_firstRowTop;
    FruitGroups m_groups;
};

class ProductWindow : public FruitGroupsWindow {
public:
    ProductWindow() : FruitGroupsWindow(kMultiply2Form, kMultiply2Layout, kMultiply2Conventions, 1320) {
        answerBox("output", [this](const QString& typed) {
            // Either order of the factors describes the groups.
            const ProductEquations eq = productEquations(groups());
            return matching::equationText(typed, {eq.perGroupFirst, eq.groupsFirst});
        });
    }
    // The groups of fruit are in pictures; the task says what to write.
    QString sentence() const override { return caption("Label1"); }
};

class SharingWindow : public FruitGroupsWindow {
public:
    // The sentence takes the top of the window, so the groups sit one row lower.
    SharingWindow() : FruitGroupsWindow(kDevide2Form, kDevide2Layout, kDevide2Conventions, 1700) {
        answerBox("output", matching::exactText, [this] { return groups().count; });
    }

private:
    void pose() override {
        setCaption("Label1", sharingSentence(groups()));
    }
};

const WindowRegistration kWindows{
    {.name = "multiply2", .make = &makeForm<ProductWindow>, .menu = "chengchu", .button = "Command2", .caption = "列算式"},
    {.name = "devide2", .make = &makeForm<SharingWindow>, .menu = "chengchu", .button = "Command3", .caption = "分水果"},
};

}  // namespace
