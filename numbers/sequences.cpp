// `tianshu` and `rule2`: continue a run of numbers. `tianshu` gives the first
// and third of five numbers counting by one; `rule2` paints two rows of
// houses and gives the numbers of the upper three.
#include "numbers/sequences.h"

#include "exercise/matching.h"
#include "exercise/style.h"
#include "numbers/star.h"
#include "questions/numtext.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

NumberRun drawCountingRun(RandomSource& random) {
    const int start = random.draw(95, 1);
    const int direction = random.draw(2, 1);
    return {start, direction == 1 ? 1 : -1};
}

NumberRun drawHouseNumbers(RandomSource& random) {
    const int first = random.draw(61, 10);
    const int step = random.draw(4, 1);
    return {first, step};
}

namespace {

// Every box is judged on its own against its own number of the run, never
// against what was typed into the others; only the last box counts.
constexpr Conventions kConventions{.feedback = "Label2", .answerOpenFlag = false};

// ---------------------------------------------------------------------------
// `tianshu`: five boxes; the first and third are given.

constexpr FormRow kTianshuForm{.name = "tianshu", .caption = "按规律填写数字", .width = 5610, .height = 4740,
                               .picture = "numbers.cloth"};

constexpr ControlRow numberBox(const char* name, int k) {
    return rows::answerBox(name, 960 + 720 * (k - 1), 1920, 735, 675);
}

constexpr ControlRow kTianshuLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "按规律填数", .left = 1320, .top = 480, .width = 3135,
     .height = 735, .font = typeface::Song24, .fore = palette::Magenta, .style = style::Transparent | style::Center},
    {.name = "Image1", .kind = Kind::Image, .left = 360, .top = 240, .width = 840, .height = 855,
     .style = style::Hidden, .picture = "numbers.star"},
    numberBox("input1", 1),
    numberBox("input2", 2),
    numberBox("input3", 3),
    numberBox("input4", 4),
    numberBox("input5", 5),
    rows::feedbackLabel("Label2", 480, 3600, 3735, 615),
    rows::commandButton("Command1", "下一题", 4320, 3360, 1095, 495, typeface::Song14),
    rows::commandButton("Command2", "退出", 4320, 4080, 1095, 495, typeface::Song14),
    {.name = "mciwave", .kind = Kind::Sound, .left = 1200, .top = 120, .width = 3540, .height = 375},
};

class FillInTheRun : public StarExercise {
public:
    FillInTheRun() : StarExercise(kTianshuForm, kTianshuLayout, kConventions) {
        stepBox("input2", "input4", matching::exactText, [this] { return m_run.at(1); });
        stepBox("input4", "input5", matching::exactText, [this] { return m_run.at(3); });
        answerBox("input5", matching::exactText, [this] { return m_run.at(4); });
    }

private:
    void newQuestion() override {
        startQuestion();
        hideStar();
        m_run = drawCountingRun(*services().random);
        // The given boxes are ordinary boxes; nothing reads them back.
        setCaption("input1", numtext::plain(m_run.at(0)));
        setCaption("input3", numtext::plain(m_run.at(2)));
    }

    NumberRun m_run;
    // The run is in boxes: the given numbers are read, the empty boxes asked.
    QString sentence() const override {
        QStringList run;
        for (const char* box : {"input1", "input2", "input3", "input4", "input5"})
            run << (caption(box).isEmpty() ? QStringLiteral("几") : caption(box));
        return caption("Label1") + "：" + run.join("，") + "？";
    }
};

// ---------------------------------------------------------------------------
// `rule2`: two rows of three houses; the upper row carries its numbers.

constexpr FormRow kRule2Form{.name = "rule2", .caption = "按规律填写门牌号", .width = 7515, .height = 5895,
                             .back = palette::CaptionText, .fore = palette::DarkGreen};

// The house numbers are printed in the form's own face, made bold and large.
constexpr FontSpec kHouseNumberFont{nullptr, 24, true};

constexpr ControlRow houseBox(const char* name, int left) {
    return rows::answerBox(name, left, 3840, 735, 555, typeface::Sans24, palette::DarkGreen);
}

constexpr ControlRow kRule2Layout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "按规律填写门牌号", .left = 1680, .top = 240, .width = 3975,
     .height = 615, .font = typeface::Song22, .fore = palette::DarkGreen,
     .style = style::Transparent | style::Center},
    houseBox("input1", 840),
    houseBox("input2", 3360),
    houseBox("input3", 5880),
    rows::feedbackLabel("Label2", 1200, 4920, 4695, 615),
    {.name = "Command1", .kind = Kind::Button, .caption = "下一题", .left = 6240, .top = 4560, .width = 1095,
     .height = 495, .font = typeface::Song15, .back = palette::LightGreen, .style = style::Graphical},
    {.name = "Command2", .kind = Kind::Button, .caption = "退出", .left = 6240, .top = 5280, .width = 1095,
     .height = 495, .font = typeface::Song15, .back = palette::LightYellow, .style = style::Graphical},
    // The source of the painted houses, never shown itself.
    {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 4800, .width = 1425, .height = 900,
     .style = style::Hidden, .picture = "numbers.house"},
    {.name = "mciwave", .kind = Kind::Sound, .left = 2040, .top = 0, .width = 3540, .height = 375},
};

constexpr int kHouses = 6;
constexpr int kPerRow = 3;

class HouseNumbers : public Exercise {
public:
    HouseNumbers() : Exercise(kRule2Form, kRule2Layout, kConventions) {
        // Each box expects its own house's number: the fourth, fifth and
        // sixth of the run, whatever was typed into the others.
        stepBox("input1", "input2", matching::exactText, [this] { return m_run.at(3); });
        stepBox("input2", "input3", matching::exactText, [this] { return m_run.at(4); });
        answerBox("input3", matching::exactText, [this] { return m_run.at(5); });
    }

private:
    void newQuestion() override {
        startQuestion();
        canvas().cls();
        m_run = drawHouseNumbers(*services().random);
        paintHouses();
    }

    void paintHouses() {
        const QString house = image("Image1")->picture();
        const QRect size = designRect("Image1");
        Canvas& form = canvas();
        for (int i = 0; i < kHouses; ++i) {
            const int x = (i % kPerRow) * 2500 + 480;
            const int y = (i / kPerRow) * 1800 + 1000;
            form.paintPicture(house, x, y);
            if (i >= kPerRow)
                continue;
            // The number stands just under its house, a quarter of the
            // house's width in from its left.
            form.font = kHouseNumberFont;
            form.currentX = x + size.width() / 4.0;
            form.currentY = y + size.height();
            form.print(m_run.at(i));
        }
    }

    NumberRun m_run;
    // The numbers are printed under the houses of the upper row.
    QString sentence() const override {
        return caption("Label1") + "：" + numtext::plain(m_run.at(0)) + "，" + numtext::plain(m_run.at(1)) + "，" +
               numtext::plain(m_run.at(2)) + "，后面三个门牌号是多少？";
    }
};

// `rule2` (门牌号): continue the house numbers
// `tianshu` (填数): continue a run counting by one
const WindowRegistration kWindows{
    {.name = "rule2", .make = &makeForm<HouseNumbers>, .menu = "rule1", .button = "Command2", .caption = "门牌号"},
    {.name = "tianshu", .make = &makeForm<FillInTheRun>, .menu = "rule1", .button = "Command4", .caption = "填数"},
};

}  // namespace
