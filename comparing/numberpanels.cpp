// `compare` and `comp3`: two or three panels, each with a number printed near
// its bottom and as many dots as the number says; the child clicks the panel
// with the largest number, or in `compare` "或一样大？" when both are the same.
#include <array>
#include <span>
#include <vector>

#include "comparing/comparison.h"
#include "exercise/exercise.h"
#include "exercise/style.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

constexpr unsigned kCentred = style::Transparent | style::Center;

constexpr ControlRow panel(const char* name, int left, int top, int width, int height, std::uint32_t back,
                           std::uint32_t fore, std::uint32_t fill) {
    return {.name = name, .kind = Kind::PictureBox, .left = left, .top = top, .width = width, .height = height,
            .font = typeface::SansPlain8, .fore = fore, .back = back, .fill = fill,
            .style = style::SolidFill};
}

// The sea is only the background: nothing is drawn with the form's font and
// colour.
constexpr FormRow kCompareForm{.name = "compare", .caption = "比较大小", .width = 7275, .height = 6390,
                               .back = palette::Tooltip, .picture = "compare.sea",
                               .font = typeface::Sans24, .fore = palette::LeafGreen};

constexpr ControlRow kCompareLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "哪个数大？", .left = 600, .top = 120, .width = 3015,
     .height = 735, .font = typeface::Song24, .fore = palette::Yellow, .style = kCentred},
    {.name = "Label3", .kind = Kind::Label, .caption = "或一样大？", .left = 4080, .top = 120, .width = 2655,
     .height = 615, .font = typeface::Song24, .fore = palette::Yellow, .style = kCentred},
    panel("Picture1", 480, 960, 3135, 4215, palette::White, palette::Blue, palette::Blue),
    panel("Picture2", 3600, 960, 3135, 4215, palette::White, palette::Blue, palette::Yellow),
    {.name = "Label2", .kind = Kind::Label, .left = 840, .top = 5400, .width = 4815, .height = 735, .font = typeface::Song22,
     .fore = palette::Yellow, .style = kCentred},
    rows::graphicalButton("Command1", "下一题", 6000, 5400, 1095, 375, palette::LightGrey, typeface::Song15),
    rows::graphicalButton("Command2", "退出", 6000, 5880, 1095, 375, palette::LightGrey, typeface::Song15),
};

constexpr FormRow kComp3Form{"comp3", "3个数比较大小", 7350, 6150, palette::InactiveCaptionText};

// The middle panel is `Picture3`; the panels overlap their neighbours by 15
// twips.
constexpr ControlRow kComp3Layout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "哪个数最大？", .left = 2040, .top = 240, .width = 3255,
     .height = 735, .font = typeface::Song26, .fore = palette::Blue, .style = kCentred},
    panel("Picture1", 240, 1320, 2295, 3255, palette::Silver, palette::Magenta, palette::Magenta),
    panel("Picture3", 2520, 1320, 2295, 3255, palette::Silver, palette::Yellow, palette::Yellow),
    panel("Picture2", 4800, 1320, 2295, 3255, palette::Silver, palette::Green, palette::Green),
    rows::feedbackLabel("Label2", 720, 5040, 5055, 735, typeface::Song22),
    rows::graphicalButton("Command1", "下一题", 6120, 4800, 1095, 495, palette::InactiveCaptionText, typeface::Song14),
    rows::graphicalButton("Command2", "退出", 6120, 5520, 1095, 495, palette::InactiveCaptionText, typeface::Song14),
};

// No sound, no help, and no open-question flag: every click on the right
// choice counts again until "下一题".
constexpr Conventions kConventions{
    .feedback = "Label2",
    .wrongText = "错了,重新选择!",
    .answerOpenFlag = false,
    .sound = false,
};

struct PanelsSetup {
    FormRow form;
    std::span<const ControlRow> layout;
    std::array<const char*, 3> panels;  // the panels of the first, second and third number
    int numbers;
    std::vector<int> (*draw)(RandomSource&);
    int dotRadius;
    int dotStep;
    const char* equalChoice;  // the label that says the numbers are the same, if any
    // The numbers are ringed with an outline: comp3's yellow, green and
    // magenta alone hardly stand out on the silver panels.
    bool outlinedNumbers = false;
};

const PanelsSetup kCompare{kCompareForm, kCompareLayout, {"Picture1", "Picture2", nullptr}, 2, drawTwoNumbers,
                           200, 600, "Label3"};
const PanelsSetup kComp3{kComp3Form, kComp3Layout, {"Picture1", "Picture2", "Picture3"}, 3, drawThreeNumbers,
                         150, 400, nullptr, true};

class NumberPanels : public Exercise {
public:
    explicit NumberPanels(const PanelsSetup& setup)
        : Exercise(setup.form, setup.layout, kConventions), m_setup(setup) {
        for (int k = 0; k < setup.numbers; ++k)
            onClick(setup.panels[k], [this, k] { judge(isLargest(m_numbers, k)); });
        if (setup.equalChoice)
            onClick(setup.equalChoice, [this] { judge(allEqual(m_numbers)); });
    }

private:
    void newQuestion() override {
        startQuestion();
        for (int k = 0; k < m_setup.numbers; ++k)
            pictureBox(m_setup.panels[k])->canvas().cls();
        m_numbers = m_setup.draw(*services().random);
        // All the numbers are printed first, then the dots of every panel.
        for (int k = 0; k < m_setup.numbers; ++k) {
            const QRect rect = designRect(m_setup.panels[k]);
            Canvas& canvas = pictureBox(m_setup.panels[k])->canvas();
            canvas.font = typeface::Sans24;
            canvas.outlinedText = m_setup.outlinedNumbers;
            canvas.currentX = rect.width() / 2.0 - 500;
            canvas.currentY = rect.height() - 600;
            canvas.print(m_numbers[k]);
        }
        for (int k = 0; k < m_setup.numbers; ++k) {
            Canvas& canvas = pictureBox(m_setup.panels[k])->canvas();
            for (int i = 0; i < m_numbers[k]; ++i) {
                const QPointF at = dotCentre(i, m_setup.dotStep);
                canvas.circle(at.x(), at.y(), m_setup.dotRadius);
            }
        }
    }

    const PanelsSetup m_setup;
    std::vector<int> m_numbers;
    // The numbers are printed in the panels: "25和37，哪个数大？或一样大？".
    QString sentence() const override {
        QStringList numbers;
        for (int n : m_numbers)
            numbers << QString::number(n);
        const QString last = numbers.isEmpty() ? QString() : numbers.takeLast();
        QString asked = caption("Label1");
        if (m_setup.equalChoice)
            asked += caption(m_setup.equalChoice);
        return numbers.join("、") + "和" + last + "，" + asked;
    }
};

std::unique_ptr<Form> makeCompare() { return std::make_unique<NumberPanels>(kCompare); }
std::unique_ptr<Form> makeComp3() { return std::make_unique<NumberPanels>(kComp3); }

// `compare` (比较大小): which of two numbers is larger
// `comp3` (3个数比较大小): which of three is the largest
const WindowRegistration kWindows{
    {.name = "compare", .make = &makeCompare, .menu = "comp", .button = "Command1", .caption = "2个数比较"},
    {.name = "comp3", .make = &makeComp3, .menu = "comp", .button = "Command2", .caption = "3个数比较"},
};

}  // namespace
