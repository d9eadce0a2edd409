// `abacus`: read the number shown on a two-rod abacus, tens and ones.

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

// The form's red drawing state is never used: everything is drawn on the rods.
constexpr FormRow kForm{.name = "abacus", .caption = "算盘", .width = 5295, .height = 5760, .fore = palette::Red,
                        .fill = palette::Red, .style = style::SolidFill};

// A rod's box: its beads are outlined in black and filled with its fill
// colour, red on the tens rod and black on the ones rod.
constexpr ControlRow rod(const char* name, int left, std::uint32_t fill) {
    return {.name = name, .kind = Kind::PictureBox, .left = left, .top = 1080, .width = 855, .height = 2655,
            .fore = palette::Black, .back = palette::CaptionText, .fill = fill, .style = style::SolidFill};
}

constexpr ControlRow place(const char* name, const char* caption, int left, int width) {
    return {.name = name, .kind = Kind::Label, .caption = caption, .left = left, .top = 3720, .width = width,
            .height = 375, .font = typeface::Song12, .fore = palette::Yellow,
            .style = style::Transparent | style::Center | style::Outlined};
}

constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "这个数是多少？", .left = 960, .top = 120, .width = 3495,
     .height = 735, .font = typeface::Song22, .fore = palette::Blue,
     .style = style::Transparent | style::Center},
    rod("Picture1", 1680, palette::Red),
    rod("Picture2", 2520, palette::Black),
    place("Label2", "十位", 1680, 855),
    place("Label3", "个位", 2520, 735),
    rows::answerBox("output", 2160, 4080, 735, 615),
    rows::feedbackLabel("Label4", 240, 4920, 3735, 615),
    rows::commandButton("Command1", "下一题", 4080, 4320, 1095, 495, typeface::Song14),
    rows::commandButton("Command2", "退出", 4080, 5040, 1095, 495, typeface::Song14),
    {.name = "mciwave", .kind = Kind::Sound, .left = 840, .top = 720, .width = 3540, .height = 375},
};

constexpr Conventions kConventions{.feedback = "Label4"};

// Both rods and the bead centres stand this far from the left of their box.
constexpr int kRodX = 400;
constexpr int kBeadPitch = 200;
constexpr int kBeadRadius = 250;
constexpr double kBeadAspect = 0.5;

class Abacus : public Exercise {
public:
    Abacus() : Exercise(kForm, kLayout, kConventions) {
        // The base line under the rods, level with the tops of "十位" and "个位".
        canvas().line(840, 3720, 4200, 3720, Qt::black);
        answerBox("output", matching::exactText, [this] { return 10 * m_tensBeads + m_onesBeads; });
    }

private:
    void newQuestion() override {
        startQuestion();
        pictureBox("Picture1")->canvas().cls();
        pictureBox("Picture2")->canvas().cls();
        m_tensBeads = services().random->draw(10, 0);
        m_onesBeads = services().random->draw(10, 0);
        drawRod("Picture1", m_tensBeads);
        drawRod("Picture2", m_onesBeads);
    }

    // The rod runs down the whole box; beads stack up from its foot, each
    // overlapping the one below by a quarter of its height.
    void drawRod(const QString& box, int beads) {
        const int height = designRect(box).height();
        Canvas& canvas = pictureBox(box)->canvas();
        canvas.line(kRodX, 0, kRodX, height, Qt::black);
        for (int k = 1; k <= beads; ++k)
            canvas.circle(kRodX, height - kBeadPitch * k, kBeadRadius, Qt::black, kBeadAspect);
    }

    int m_tensBeads = 0;
    int m_onesBeads = 0;
    // The number is in the beads; the question stands above the abacus.
    QString sentence() const override { return caption("Label1"); }
};

// `abacus` (算盘): read a two-rod abacus
const WindowRegistration kWindows{
    {.name = "abacus", .make = &makeForm<Abacus>, .menu = "mathmain", .button = "Command4", .caption = "算盘", .onExit = OnExit::Hide},
};

}  // namespace
