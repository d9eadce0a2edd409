
/*
 * Runs the two-frame drill of the four operations on numbers up to 100. The option buttons only
 * store an operation sign and a range code. Each new question passes both to poseArithmetic, shows
 * its text in label1, places the hidden division picture in the text's gap when the question needs
 * it, and keeps the answer for the answer box to check. start() puts both the stored choices and
 * the ticked options back to addition in 0--20.
 */
#include <QRadioButton>

#include "drills/arithmetic.h"
#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

constexpr FormRow kForm{"math", "100以内的加减乘除", 7305, 5820};

// The three buttons run across one row at left 720, 2160 and 3600, 1440 twips apart, and carry the
// names next, Command1 and exit that kConventions refers to.
constexpr auto kLayout = rows::joined({
    {.name = "remind", .kind = Kind::Label, .caption = "请选择加减乘除", .left = 720, .top = 360, .width = 3975,
     .height = 615, .font = typeface::Song24, .fore = palette::Magenta,
     .style = style::Transparent | style::Center | style::Outlined},
    {.name = "label1", .kind = Kind::Label, .left = 600, .top = 1920, .width = 2775, .height = 735,
     .font = typeface::Sans24, .fore = palette::Blue, .style = style::Transparent | style::Right},
    {.name = "Image1", .kind = Kind::Image, .left = 1920, .top = 2040, .width = 330, .height = 315,
     .style = style::Hidden, .picture = "division"},
    rows::answerBox("output", 3360, 1920, 975, 735, typeface::Sans24, palette::Blue, palette::Menu),
    rows::feedbackLabel("Label2", 360, 3600, 4695, 615),
    {.name = "Frame1", .kind = Kind::Frame, .caption = "请选择", .left = 5400, .top = 240, .width = 1695,
     .height = 2655, .font = typeface::Song16, .fore = palette::Olive, .style = style::Outlined},
    {.name = "Option1", .kind = Kind::Option, .caption = "加法", .left = 360, .top = 360, .width = 1095, .height = 615,
     .font = typeface::Song15, .fore = palette::Desktop, .in = "Frame1"},
    {.name = "Option2", .kind = Kind::Option, .caption = "减法", .left = 360, .top = 840, .width = 1095, .height = 615,
     .font = typeface::Song15, .fore = palette::Desktop, .in = "Frame1"},
    {.name = "Option5", .kind = Kind::Option, .caption = "乘法", .left = 360, .top = 1440, .width = 1095,
     .height = 495, .font = typeface::Song15, .fore = palette::Desktop, .in = "Frame1"},
    {.name = "Option6", .kind = Kind::Option, .caption = "除法", .left = 360, .top = 1920, .width = 1095,
     .height = 495, .font = typeface::Song16, .fore = palette::Desktop, .in = "Frame1"},
    {.name = "Frame2", .kind = Kind::Frame, .caption = "请选择", .left = 5400, .top = 3120, .width = 1695,
     .height = 2415, .font = typeface::Song16, .fore = palette::Olive, .style = style::Outlined},
    {.name = "Option3", .kind = Kind::Option, .caption = "0--20", .left = 240, .top = 600, .width = 1215,
     .height = 495, .font = typeface::Sans14, .fore = palette::Desktop, .in = "Frame2"},
    {.name = "Option4", .kind = Kind::Option, .caption = "20-100", .left = 240, .top = 1440, .width = 1335,
     .height = 735, .font = typeface::Sans14, .fore = palette::Desktop, .in = "Frame2"},
}, rows::buttonTrio({.left = 720, .top = 4680, .width = 975, .height = 495, .step = 1440, .across = true,
                     .next = "next", .help = "Command1", .exit = "exit"}),
   std::array{rows::soundPlayer()});

constexpr Conventions kConventions{
    .feedback = "Label2",
    .answerOpenFlag = true,
    .sound = true,
    .next = "next",
    .help = "Command1",
    .helpText = "可先随意选取加减乘除法和计算范围，再计算结果",
    .exit = "exit",
};

class MathDrill : public Exercise {
public:
    // The first two options react on gaining focus and the other four on a click; either way only
    // the members change, and the question on show keeps its stored answer.
    MathDrill() : Exercise(kForm, kLayout, kConventions) {
        // The options only choose what the next question will be.
        onGotFocus("Option1", [this] { m_operation = "+"; });
        onGotFocus("Option2", [this] { m_operation = "-"; });
        onClick("Option5", [this] { m_operation = "*"; });
        onClick("Option6", [this] { m_operation = "/"; });
        // Option3, shown as "0--20", stores the code "10" and Option4, shown as "20-100", stores
        // "100"; poseArithmetic receives these codes, not the captions.
        onClick("Option3", [this] { m_rangeCode = "10"; });
        onClick("Option4", [this] { m_rangeCode = "100"; });
        // The lambda reads m_answer when the typed text is checked, so the box compares against
        // the answer of the question last posed.
        answerBox("output", matching::exactText, [this] { return m_answer; });
    }

private:
    // Sets the members as well as the ticks, so each start begins with addition in 0--20 whatever
    // was chosen before.
    void start() override {
        m_operation = "+";
        m_rangeCode = "10";
        // The options show what the questions will be: addition in 0--20.
        option("Option1")->setChecked(true);
        option("Option3")->setChecked(true);
        // Focus on Option1 also fires its got-focus handler, which sets "+" once more.
        setFocusTo("Option1");
    }

    void newQuestion() override {
        startQuestion();
        // The division sign of the previous question is hidden before the new text goes in.
        setShown("Image1", false);
        const ArithmeticQuestion q = poseArithmetic(m_operation, m_rangeCode, *services().random);
        setCaption("label1", q.text);
        // Placed after setCaption, so the picture lines up with the gap in the text now shown.
        if (q.divisionSign)
            placeInGap("Image1", "label1");
        setShown("Image1", q.divisionSign);
        m_answer = q.answer;
    }

    QString m_operation = "+";
    QString m_rangeCode = "10";
    int m_answer = 0;
};

const WindowRegistration kWindows{
    {.name = "math", .make = &makeForm<MathDrill>, .menu = "formula", .button = "Command1", .caption = "加减乘除", .onExit = OnExit::Hide},
};

}  // namespace
