#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/numtext.h"
#include "questions/random.h"
#include "platform/services.h"
#include "wordproblems/stamps.h"
#include "platform/windowlist.h"

namespace {

constexpr unsigned kTransparent = style::Transparent;

constexpr FormRow kForm{"remain", "左边还剩几个红桃?", 6840, 6315, palette::Black, nullptr, typeface::Sans24};

constexpr ControlRow kLayout[] = {
    // The top line reads 原来有, the number in red, 个红桃.
    {.name = "Label1", .kind = Kind::Label, .caption = "原来有", .left = 1200, .top = 120, .width = 1695,
     .height = 735, .font = typeface::Song24, .fore = palette::Yellow, .style = kTransparent | style::Right},
    {.name = "Label6", .kind = Kind::Label, .left = 3000, .top = 120, .width = 855, .height = 615,
     .font = typeface::Sans24, .fore = palette::Red, .style = kTransparent | style::Center},
    {.name = "Label3", .kind = Kind::Label, .caption = "个红桃", .left = 3960, .top = 120, .width = 1575,
     .height = 735, .font = typeface::Song24, .fore = palette::Yellow, .style = kTransparent},
    {.name = "Picture1", .kind = Kind::PictureBox, .left = 480, .top = 960, .width = 2535, .height = 3135,
     .font = typeface::Sans24, .back = palette::Window, .dragIcon = "remain.heart.icon"},
    {.name = "Picture2", .kind = Kind::PictureBox, .left = 3840, .top = 960, .width = 2535, .height = 3135,
     .font = typeface::SansPlain8, .fore = palette::Black, .back = palette::Window,
     .style = style::SolidFill},
    {.name = "Label4", .kind = Kind::Label, .caption = "左边还剩下几个？", .left = 480, .top = 4320, .width = 3735,
     .height = 735, .font = typeface::Song22, .fore = palette::Yellow, .style = kTransparent | style::Center},
    // The subtraction so far stands right in front of the answer box: 7-3= [ ].
    {.name = "Label5", .kind = Kind::Label, .left = 480, .top = 4920, .width = 1575, .height = 735,
     .font = typeface::Sans24, .fore = palette::Red, .style = kTransparent | style::Center},
    rows::answerBox("output", 2040, 4920, 855, 675, typeface::Sans24, palette::Red),
    {.name = "Label2", .kind = Kind::Label, .left = 600, .top = 5640, .width = 4575, .height = 615, .font = typeface::Song22,
     .fore = palette::Yellow, .style = kTransparent | style::Center},
    {.name = "Command1", .kind = Kind::Button, .caption = "下一题", .left = 5640, .top = 4560, .width = 975,
     .height = 375, .font = typeface::Song12, .style = style::Graphical},
    rows::commandButton("Command3", "帮助", 5640, 5160, 975, 375),
    {.name = "Command2", .kind = Kind::Button, .caption = "退出", .left = 5640, .top = 5760, .width = 975,
     .height = 375, .font = typeface::Song12, .back = palette::Silver, .style = style::Graphical},
    {.name = "pic", .kind = Kind::Image, .left = 480, .top = 0, .width = 855, .height = 855, .style = style::Hidden,
     .picture = "remain.heart"},
    rows::soundPlayer(),
};

constexpr Conventions kConventions{
    .help = "Command3",
    .helpText = "先随意地把几个红桃从左边移到右边，再填写结果",
};

class RemainWindow : public Exercise {
public:
    RemainWindow() : Exercise(kForm, kLayout, kConventions) {
        onMouseDown("Picture1", [this](int, int, double, double) {
            // An empty box has no heart to give: the press takes nothing, so
            // the left count never goes below zero nor the right one above
            // the number the question started with.
            if (m_heartsLeft > 0)
                beginDrag("Picture1");
        });
        // The heart moves the moment the pointer enters the right box.
        onDragOver("Picture2", [this](QWidget*, double, double, int) { moveOneHeart(); });
        answerBox("output", matching::exactText, [this] { return m_heartsLeft; });
    }

private:
    static constexpr int kPerRow = 3;

    void newQuestion() override {
        startQuestion();
        pictureBox("Picture1")->canvas().cls();
        pictureBox("Picture2")->canvas().cls();
        m_heartsLeft = m_heartsAtStart = services().random->draw(10, 1);
        setCaption("Label6", numtext::plain(m_heartsLeft));
        Canvas& left = pictureBox("Picture1")->canvas();
        stamps::printCount(left, m_heartsLeft, countPlace());
        paintHearts(left, m_heartsLeft);
        m_heartsMoved = 0;
        setCaption("Label5", {});
    }

    void moveOneHeart() {
        endDrag();
        Canvas& left = pictureBox("Picture1")->canvas();
        left.cls();
        --m_heartsLeft;
        paintHearts(left, m_heartsLeft);
        stamps::printCount(left, m_heartsLeft, countPlace());
        Canvas& right = pictureBox("Picture2")->canvas();
        right.cls();
        ++m_heartsMoved;
        paintHearts(right, m_heartsMoved);
        stamps::printCount(right, m_heartsMoved, countPlace());
        setCaption("Label5", numtext::plain(m_heartsAtStart) + '-' + numtext::plain(m_heartsMoved) + '=');
        setFocusTo("output");
    }

    void paintHearts(Canvas& canvas, int count) {
        stamps::paintRows(canvas, image("pic")->picture(), count, kPerRow, designRect("pic").size());
    }

    // Both boxes have the left box's size; the count stands under the hearts.
    QPointF countPlace() const {
        const QRect box = designRect("Picture1");
        return {box.width() / 2.0 - 300, box.height() - 600.0};
    }

    int m_heartsLeft = 0;
    int m_heartsAtStart = 0;
    int m_heartsMoved = 0;
    // The story in the title, then the question under the hearts; once
    // hearts are moved, the take-away sum beside the box.
    QString sentence() const override {
        const QString story =
            caption("Label1") + caption("Label6") + caption("Label3") + "，" + caption("Label4");
        return caption("Label5").isEmpty() ? story : story + Exercise::sentence();
    }
};

// `remain` (左边还剩几个红桃?): hearts moved from the left box to the right one;
// how many are left on the left?
const WindowRegistration kWindows{
    {.name = "remain", .make = &makeForm<RemainWindow>, .menu = "surplus", .button = "Command2", .caption = "剩多少"},
};

}  // namespace
