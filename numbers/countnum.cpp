// `countnum`: count 1 to 40 frogs stamped into a picture box in rows of ten.

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

constexpr FormRow kForm{"countnum", "数青蛙", 6615, 6360};

constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "数数看", .left = 1920, .top = 120, .width = 2295,
     .height = 615, .font = typeface::Song24, .fore = palette::Blue, .style = style::Transparent | style::Center},
    // The fill colour is set but the fill is hollow: the box only holds pictures.
    {.name = "Pic", .kind = Kind::PictureBox, .left = 240, .top = 960, .width = 6135, .height = 3735,
     .back = palette::CaptionText, .fill = palette::Menu},
    {.name = "Label2", .kind = Kind::Label, .caption = "一共有几只？", .left = 720, .top = 4800, .width = 2535,
     .height = 615, .font = typeface::Song20, .fore = palette::Blue,
     .style = style::Transparent | style::Center},
    rows::answerBox("output", 3480, 4800, 735, 615),
    rows::feedbackLabel("Label3", 720, 5520, 3855, 615),
    rows::commandButton("Command1", "下一题", 5400, 5040, 1095, 495, typeface::Song14),
    rows::commandButton("Command2", "退出", 5400, 5760, 1095, 495, typeface::Song14),
    // The stamp: never shown itself, painted into `Pic` once per frog.
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 0, .width = 600, .height = 840,
     .style = style::Hidden, .picture = "numbers.frog"},
    {.name = "mciwave", .kind = Kind::Sound, .left = 1200, .top = 600, .width = 3615, .height = 375},
};

constexpr Conventions kConventions{.feedback = "Label3"};

class CountFrogs : public Exercise {
public:
    CountFrogs() : Exercise(kForm, kLayout, kConventions) {
        answerBox("output", matching::exactText, [this] { return m_answer; });
    }

private:
    void newQuestion() override {
        startQuestion();
        Canvas& pic = pictureBox("Pic")->canvas();
        pic.cls();
        m_answer = services().random->draw(40, 1);
        // Frogs stand in rows of ten, each a stamp's width from the last,
        // the rows a stamp's height apart, from the box's top-left corner.
        const QRect stamp = designRect("Image1");
        const QString frog = image("Image1")->picture();
        for (int i = 0; i < m_answer; ++i)
            pic.paintPicture(frog, (i % 10) * stamp.width(), (i / 10) * stamp.height());
    }

    int m_answer = 0;
    // The frogs are in the picture; the label under it only says "几只".
    QString sentence() const override { return caption("Label1") + "，一共有几只青蛙？"; }
};

// `countnum` (数青蛙): count 1 to 40 frogs
const WindowRegistration kWindows{
    {.name = "countnum", .make = &makeForm<CountFrogs>, .menu = "number", .button = "Command1", .caption = "数青蛙"},
};

}  // namespace
