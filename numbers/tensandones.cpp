// `digit2`: a two-digit number split into tens and ones, shown as bars of
// squares: a full bar for each ten, the ones in the last bar.

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/numtext.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

constexpr FormRow kForm{"digit2", "认识两位数", 6315, 5175};

// The answer boxes stand in the runs of blanks after "可以分成" and "和".
const char* const kSentenceTail = "可以分成    个十和     个一";

constexpr int kBars = 10;
constexpr int kSquareWidth = 250;
constexpr int kSquareHeight = 255;

// Bar n stands at 840 + 480 (n - 1). Bars 2 and 3 draw in plain black, the
// others in the desktop's text colour.
constexpr ControlRow bar(const char* name, int n, std::uint32_t fill) {
    return {.name = name, .kind = Kind::PictureBox, .left = 840 + 480 * (n - 1), .top = 1080, .width = 255,
            .height = 2535, .fore = (n == 2 || n == 3) ? palette::Black : palette::WindowText, .back = palette::Menu,
            .fill = fill, .style = style::NoBorder | style::SolidFill};
}

constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "43可以分成    个十和     个一", .left = 0, .top = 240,
     .width = 6255, .height = 615, .font = typeface::Song22, .fore = palette::Blue,
     .style = style::Transparent | style::Center},
    rows::answerBox("output1", 2520, 240, 495, 495),
    rows::answerBox("output2", 4560, 240, 495, 495),
    bar("Picture1", 1, palette::Red),
    bar("Picture2", 2, palette::Yellow),
    bar("Picture3", 3, palette::Green),
    bar("Picture4", 4, palette::DeepOrange),
    bar("Picture5", 5, palette::MidBlue),
    bar("Picture6", 6, palette::Magenta),
    bar("Picture7", 7, palette::Cyan),
    bar("Picture8", 8, palette::Yellow),
    bar("Picture9", 9, palette::Green),
    bar("Picture10", 10, palette::Blue),
    rows::feedbackLabel("Label2", 600, 4200, 3855, 495),
    rows::commandButton("Command1", "下一题", 5040, 3840, 1095, 495, typeface::Song14),
    rows::commandButton("Command2", "退出", 5040, 4560, 1095, 495, typeface::Song14),
    {.name = "mciwave", .kind = Kind::Sound, .left = 1200, .top = 0, .width = 3540, .height = 375},
};

// No open-question flag: every Enter with the right ones digit counts again.
constexpr Conventions kConventions{.feedback = "Label2", .answerOpenFlag = false};

QString barName(int n) { return QStringLiteral("Picture%1").arg(n); }

class TensAndOnes : public Exercise {
public:
    TensAndOnes() : Exercise(kForm, kLayout, kConventions) {
        stepBox("output1", "output2", matching::exactText, [this] { return m_tens; });
        answerBox("output2", matching::exactText, [this] { return m_ones; });
    }

private:
    void newQuestion() override {
        startQuestion();
        for (int n = 1; n <= kBars; ++n)
            pictureBox(barName(n))->canvas().cls();
        m_tens = services().random->draw(9, 1);
        m_ones = services().random->draw(9, 1);
        setCaption("Label1", numtext::plain(10 * m_tens + m_ones) + QString::fromUtf8(kSentenceTail));
        for (int n = 1; n <= m_tens; ++n)
            drawSquares(barName(n), 10);
        drawSquares(barName(kBars), m_ones);
    }

    // Squares stack up from the foot of the bar. The tenth reaches a little
    // above the bar's top and loses its upper edge there.
    void drawSquares(const QString& bar, int count) {
        const int barHeight = designRect(barName(1)).height();
        Canvas& canvas = pictureBox(bar)->canvas();
        for (int k = 1; k <= count; ++k) {
            const int top = barHeight - kSquareHeight * k;
            canvas.box(0, top, kSquareWidth, top + kSquareHeight);
        }
    }

    int m_tens = 0;
    int m_ones = 0;
};

// `digit2` (两位数): tens and ones
const WindowRegistration kWindows{
    {.name = "digit2", .make = &makeForm<TensAndOnes>, .menu = "number", .button = "Command3", .caption = "两位数"},
};

}  // namespace
