// `count2`: count 1 to 10 ducks floating at fixed places on a river.
#include <QLineEdit>

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "numbers/numberwindows.h"
#include "platform/random.h"
#include "platform/services.h"

namespace {

// The river picture is a little taller than the window; its foot is cut off.
constexpr FormRow kForm{.name = "count2", .caption = "数鸭子", .width = 9585, .height = 7200,
                        .picture = "numbers.river"};

constexpr std::uint32_t kLightGreen = 0x00C0FFC0;

constexpr ControlRow button(const char* name, const char* caption, int top) {
    return {.name = name, .kind = Kind::Button, .caption = caption, .left = 8040, .top = top, .width = 1095,
            .height = 375, .font = typeface::Song14, .back = kLightGreen, .style = style::Graphical};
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
    {.name = "output", .kind = Kind::TextBox, .left = 5880, .top = 480, .width = 615, .height = 495,
     .font = typeface::Sans18, .fore = palette::Black, .back = kLightGreen, .style = style::Center},
    {.name = "Label2", .kind = Kind::Label, .left = 1800, .top = 1200, .width = 4935, .height = 615,
     .font = {"华文中宋", 21.75, true}, .fore = palette::Red, .style = style::Transparent | style::Center},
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
        setFeedback({});
        openQuestion();
        textBox("output")->clear();
        m_answer = services().random->draw(kDucks, 1);
        for (int k = 1; k <= m_answer; ++k)
            setShown(duckName(k), true);
        setFocusTo("output");
    }

    int m_answer = 0;
};

}  // namespace

std::unique_ptr<Form> makeCount2() { return std::make_unique<CountDucks>(); }
