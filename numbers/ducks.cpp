// `count2`: count 1 to 10 ducks floating at fixed places on a river.

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

// The river picture is a little taller than the window; its foot is cut off.
constexpr FormRow kForm{.name = "count2", .caption = "数鸭子", .width = 9585, .height = 7200,
                        .picture = "numbers.river"};


constexpr ControlRow button(const char* name, const char* caption, int top) {
    return rows::graphicalButton(name, caption, 8040, top, 1095, 375, palette::LightGreen);
}

// Every duck is the same picture at its own place on the water; the first
// `Answer` of them are shown.
constexpr ControlRow duck(const char* name, int left, int top) {
    return {.name = name, .kind = Kind::Image, .left = left, .top = top, .width = 750, .height = 375,
            .style = style::Hidden, .picture = "numbers.duck"};
}

constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "一共有几只鸭子？", .left = 1560, .top = 480, .width = 4335,
     .height = 615, .font = typeface::Song24, .fore = palette::Yellow, .style = style::Transparent | style::Center},
    rows::answerBox("output", 5880, 480, 615, 495, typeface::Sans18, palette::Black, palette::LightGreen),
    rows::feedbackLabel("Label2", 1800, 1200, 4935, 615, typeface::Song22),
    button("Command1", "下一题", 480),
    button("Command2", "退出", 1080),
    duck("Image1", 2520, 6600),
    duck("Image2", 5280, 5880),
    duck("Image3", 4200, 5520),
    duck("Image4", 2760, 4920),
    duck("Image5", 720, 6480),
    duck("Image6", 7680, 6480),
    duck("Image7", 1560, 5880),
    duck("Image8", 3960, 6360),
    duck("Image9", 2520, 5640),
    duck("Image10", 6480, 6120),
    {.name = "mciwave", .kind = Kind::Sound, .left = 1920, .top = 0, .width = 4335, .height = 375},
};

constexpr int kDucks = 10;

constexpr Conventions kConventions{.feedback = "Label2"};

QString duckName(int k) { return QStringLiteral("Image%1").arg(k); }

class CountDucks : public Exercise {
public:
    CountDucks() : Exercise(kForm, kLayout, kConventions) {
        answerBox("output", matching::exactText, [this] { return m_answer; });
    }

private:
    void newQuestion() override {
        // No duck of the last question may stay on the water.
        for (int k = 1; k <= kDucks; ++k)
            setShown(duckName(k), false);
        startQuestion();
        m_answer = services().random->draw(kDucks, 1);
        for (int k = 1; k <= m_answer; ++k)
            setShown(duckName(k), true);
    }

    int m_answer = 0;
};

// `count2` (数鸭子): count 1 to 10 ducks on the river
const WindowRegistration kWindows{
    {.name = "count2", .make = &makeForm<CountDucks>, .menu = "number", .button = "Command2", .caption = "数鸭子", .onExit = OnExit::Hide},
};

}  // namespace
