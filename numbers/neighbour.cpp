// `neighbour`: the numbers just before and just after a number from 1 to 98.

#include "exercise/matching.h"
#include "exercise/style.h"
#include "numbers/star.h"
#include "questions/numtext.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

constexpr FormRow kForm{.name = "neighbour", .caption = "相邻数", .width = 5715, .height = 3960,
                        .picture = "numbers.cloth", .fore = palette::Blue};

constexpr ControlRow kLayout[] = {
    {.name = "Image1", .kind = Kind::Image, .left = 120, .top = 120, .width = 840, .height = 855,
     .style = style::Hidden, .picture = "numbers.star"},
    {.name = "Label2", .kind = Kind::Label, .caption = "相邻数", .left = 1440, .top = 360, .width = 2895,
     .height = 735, .font = typeface::Song24, .fore = palette::Magenta, .style = style::Transparent | style::Center},
    rows::answerBox("input1", 1440, 1560, 855, 735),
    {.name = "Label1", .kind = Kind::Label, .left = 2400, .top = 1560, .width = 975, .height = 855,
     .font = typeface::Sans24, .fore = palette::Yellow, .style = style::Transparent | style::Center},
    rows::answerBox("input2", 3480, 1560, 855, 735),
    rows::feedbackLabel("Label4", 120, 2760, 4335, 615),
    rows::commandButton("Command1", "下一题", 4440, 2520, 1095, 495, typeface::Song14),
    rows::commandButton("Command2", "退出", 4440, 3240, 1095, 495, typeface::Song14),
    {.name = "mciwave", .kind = Kind::Sound, .left = 1200, .top = 960, .width = 3540, .height = 375},
};

constexpr Conventions kConventions{.feedback = "Label4"};

class Neighbours : public StarExercise {
public:
    Neighbours() : StarExercise(kForm, kLayout, kConventions) {
        // Each box is judged on its own; only the number after counts.
        stepBox("input1", "input2", matching::exactText, [this] { return m_middle - 1; });
        answerBox("input2", matching::exactText, [this] { return m_middle + 1; });
    }

private:
    void newQuestion() override {
        startQuestion();
        hideStar();
        // 1 to 98, so that both neighbours lie between 0 and 99.
        m_middle = services().random->draw(98, 1);
        setCaption("Label1", numtext::plain(m_middle));
    }

    int m_middle = 0;
    // The two boxes stand either side of the number.
    QString sentence() const override { return numtext::plain(m_middle) + "的相邻数是几和几？"; }
};

// `neighbour` (相邻数): the numbers before and after
const WindowRegistration kWindows{
    {.name = "neighbour", .make = &makeForm<Neighbours>, .menu = "rule1", .button = "Command3", .caption = "相邻数", .onExit = OnExit::Hide},
};

}  // namespace
