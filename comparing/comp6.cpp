// `comp6`: 1 to 12 radishes beside 12 to 42 green peppers. Are there a
// little more peppers, or many more?
#include "comparing/comparison.h"
#include "exercise/exercise.h"
#include "exercise/style.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

constexpr unsigned kCentred = style::Transparent | style::Center;

constexpr FormRow kForm{"comp6", "多一些还是多得多?", 6750, 5175, palette::CaptionText};

constexpr ControlRow kLayout[] = {
    {.name = "Label10", .kind = Kind::Label, .caption = "青椒比萝卜多一些？", .left = 1320, .top = 120, .width = 4215,
     .height = 615, .font = typeface::Song22, .fore = palette::Magenta, .style = kCentred},
    {.name = "Label20", .kind = Kind::Label, .caption = "还是多得多？", .left = 1920, .top = 600, .width = 3015,
     .height = 615, .font = typeface::Song22, .fore = palette::Magenta, .style = kCentred},
    {.name = "Pic1", .kind = Kind::PictureBox, .left = 480, .top = 1200, .width = 2535, .height = 2415,
     .back = palette::CaptionText, .style = style::NoBorder},
    {.name = "Pic2", .kind = Kind::PictureBox, .left = 3120, .top = 1200, .width = 3255, .height = 2415,
     .back = palette::CaptionText, .style = style::NoBorder},
    rows::feedbackLabel("Label2", 240, 4080, 5175, 615),
    rows::labelButton("Label3", "下一题", 5760, 3720, 855, 375, palette::Orange),
    rows::labelButton("Label1", "帮助", 5760, 4200, 855, 375),
    rows::labelButton("Label4", "退出", 5760, 4680, 855, 375),
    // The hidden pictures the panels are painted from.
    {.name = "Image1", .kind = Kind::Image, .left = 120, .top = 4320, .width = 600, .height = 810,
     .style = style::Hidden, .picture = "comp6.radish"},
    {.name = "Image2", .kind = Kind::Image, .left = 840, .top = 4560, .width = 450, .height = 405,
     .style = style::Hidden, .picture = "comp6.pepper"},
};

constexpr Conventions kConventions{
    .feedback = "Label2",
    .answerOpenFlag = false,
    .sound = false,
    .next = "Label3",
    .help = "Label1",
    .helpText = "根据图示，点取多一些或多得多",
    .exit = "Label4",
};

class Comp6 : public Exercise {
public:
    Comp6() : Exercise(kForm, kLayout, kConventions) {
        onClick("Label10", [this] { judge(isALittleMore(m_radishes, m_peppers)); });
        onClick("Label20", [this] { judge(!isALittleMore(m_radishes, m_peppers)); });
    }

private:
    void newQuestion() override {
        startQuestion();
        m_radishes = services().random->draw(12, 1);
        m_peppers = services().random->draw(31, 12);
        // Rows of four radishes and of seven peppers, each picture at its own
        // size; the last row of each reaches a little past the panel's
        // bottom and is cut there.
        paintGrid("Pic1", "Image1", m_radishes, 4);
        paintGrid("Pic2", "Image2", m_peppers, 7);
    }

    void paintGrid(const char* box, const char* source, int count, int perRow) {
        Canvas& canvas = pictureBox(box)->canvas();
        canvas.cls();
        const QString picture = image(source)->picture();
        const QRect size = designRect(source);
        for (int i = 0; i < count; ++i)
            canvas.paintPicture(picture, (i % perRow) * size.width(), (i / perRow) * size.height());
    }

    int m_radishes = 1;
    int m_peppers = 12;
    // Both labels are the choices the child clicks.
    QString sentence() const override { return caption("Label10") + caption("Label20"); }
};

// `comp6` (多一些还是多得多): a little or many more peppers
const WindowRegistration kWindows{
    {.name = "comp6", .make = &makeForm<Comp6>, .menu = "compare2", .button = "Command3", .caption = "多一些"},
};

}  // namespace
