/*
 * Drives the two times-table drills, multiply and chufa, which share one window class and differ
 * in layout and in the kind of question. TimesTableFactors holds the table and the second factor;
 * the start buttons and "顺序" only adjust it. Each new question except the first after start()
 * steps it, in order or at random as the ticked option says, and timesTableQuestion then turns it
 * into the label text and the stored answer.
 */
#include "drills/timestables.h"

#include <QRadioButton>
#include <span>

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/numtext.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

using numtext::plain;

// Worked in order: 3 and 4 give 3 and 5; 3 and 9 give 4 and 1; 9 and 9 give 9 and 1; after
// startAt(6) the second factor 0 becomes 1, giving 6 and 1.
void TimesTableFactors::step(bool inOrder, RandomSource& random) {
    if (!inOrder) {
        // At random the table stays as it is, and a second factor of 0 left by a start button is
        // simply replaced.
        second = random.draw(9, 1);
        return;
    }
    if (second < 9) {
        ++second;
        return;
    }
    if (first < 9)
        ++first;
    second = 1;
}

TimesTableQuestion timesTableQuestion(TimesTable kind, int first, int second) {
    // For division the child supplies the missing factor: 3 and 4 give "3 X       =12" with the
    // answer 4.
    if (kind == TimesTable::Divide) {
        // The seven blanks leave the gap over which the answer box stands, so
        // the child reads 3 X [box] =12.
        return {plain(first) + " X       =" + plain(first * second), second};
    }
    // For multiplication 3 and 4 give "3 X 4=" with the answer 12.
    return {plain(first) + " X " + plain(second) + "=", first * second};
}

namespace {

constexpr unsigned kCentred = style::Transparent | style::Center;

// One key of the 3 x 3 pad of start buttons.
constexpr ControlRow startButton(const char* name, const char* caption, int left, int top) {
    // Each key is a 375-twip square in Sans8; the layouts place the nine keys 360 twips apart, a1
    // to a9 row by row.
    return rows::commandButton(name, caption, left, top, 375, 375, typeface::Sans8);
}

constexpr FormRow kMultiplyForm{"multiply", "乘法口诀", 5415, 4470};

// buttonTrio adds the next, help and exit buttons from left 4320, top 3000, 480 twips apart;
// kConventions names them Command1, Command3 and Command2, so both layouts must give them those
// names.
constexpr auto kMultiplyLayout = rows::joined({
    {.name = "Label2", .kind = Kind::Label, .caption = "乘法口诀", .left = 1680, .top = 480, .width = 2895,
     .height = 735, .font = typeface::Song24, .fore = palette::Magenta,
     .style = kCentred | style::Outlined},
    {.name = "Label5", .kind = Kind::Label, .caption = "开始位置", .left = 240, .top = 240, .width = 1095,
     .height = 375, .font = typeface::Song12, .fore = palette::Blue, .style = kCentred},
    startButton("a1", "1", 240, 600),
    startButton("a2", "2", 600, 600),
    startButton("a3", "3", 960, 600),
    startButton("a4", "4", 240, 960),
    startButton("a5", "5", 600, 960),
    startButton("a6", "6", 960, 960),
    startButton("a7", "7", 240, 1320),
    startButton("a8", "8", 600, 1320),
    startButton("a9", "9", 960, 1320),
    {.name = "Frame1", .kind = Kind::Frame, .caption = "出题方式", .left = 120, .top = 1920, .width = 1215,
     .height = 1335, .font = typeface::Song10, .fore = palette::Blue},
    {.name = "Option1", .kind = Kind::Option, .caption = "顺序", .left = 120, .top = 360, .width = 855,
     .height = 375, .font = typeface::Song10, .fore = palette::Black, .in = "Frame1"},
    {.name = "Option2", .kind = Kind::Option, .caption = "随机", .left = 120, .top = 720, .width = 855,
     .height = 375, .font = typeface::Song10, .fore = palette::Black, .in = "Frame1"},
    {.name = "Label1", .kind = Kind::Label, .left = 1800, .top = 1920, .width = 1695, .height = 495,
     .font = typeface::Sans24, .style = kCentred},
    rows::answerBox("output", 3600, 1800, 735, 675, typeface::Sans24, colors::Unset, palette::ScrollBar),
    rows::feedbackLabel("Label3", 240, 3480, 3975, 615),
}, rows::buttonTrio({.left = 4320, .top = 3000, .width = 975, .height = 375, .step = 480}),
   std::array{rows::soundPlayer()});

constexpr FormRow kChufaForm{"chufa", "除法口诀", 5550, 3945};

// The twin of `multiply`, laid out more tightly, with a wider question label
// that the answer box stands in.
constexpr auto kChufaLayout = rows::joined({
    {.name = "Label2", .kind = Kind::Label, .caption = "除法口诀", .left = 2040, .top = 360, .width = 2535,
     .height = 735, .font = typeface::Song24, .fore = palette::Magenta,
     .style = kCentred | style::Outlined},
    {.name = "Label5", .kind = Kind::Label, .caption = "开始位置", .left = 120, .top = 120, .width = 1095,
     .height = 375, .font = typeface::Song12, .fore = palette::Blue, .style = kCentred},
    startButton("a1", "1", 120, 480),
    startButton("a2", "2", 480, 480),
    startButton("a3", "3", 840, 480),
    startButton("a4", "4", 120, 840),
    startButton("a5", "5", 480, 840),
    startButton("a6", "6", 840, 840),
    startButton("a7", "7", 120, 1200),
    startButton("a8", "8", 480, 1200),
    startButton("a9", "9", 840, 1200),
    {.name = "Frame1", .kind = Kind::Frame, .caption = "出题方式", .left = 0, .top = 1800, .width = 1215,
     .height = 1335, .font = typeface::Song10, .fore = palette::Blue},
    {.name = "Option1", .kind = Kind::Option, .caption = "顺序", .left = 120, .top = 360, .width = 855,
     .height = 375, .font = typeface::Song10, .fore = palette::Black, .in = "Frame1"},
    {.name = "Option2", .kind = Kind::Option, .caption = "随机", .left = 120, .top = 720, .width = 855,
     .height = 375, .font = typeface::Song10, .fore = palette::Black, .in = "Frame1"},
    {.name = "Label1", .kind = Kind::Label, .left = 2040, .top = 1560, .width = 2775, .height = 495,
     .font = typeface::Sans24, .style = kCentred},
    rows::answerBox("output", 3120, 1440, 735, 675, typeface::Sans24, colors::Unset, palette::ScrollBar),
    rows::feedbackLabel("Label3", 360, 3120, 3975, 615),
}, rows::buttonTrio({.left = 4440, .top = 2520, .width = 975, .height = 375, .step = 480}),
   std::array{rows::soundPlayer()});

// One set of conventions serves both windows, so both use Label3 for feedback and the same button
// names.
constexpr Conventions kConventions{
    .feedback = "Label3",
    // The question stays open after a right answer: every further Enter with
    // the right text counts again.
    .answerOpenFlag = false,
    .sound = true,
    .next = "Command1",
    .help = "Command3",
    .helpText = "随意选取开始位置、顺序或随机方式，再填写结果",
    .exit = "Command2",
};

class TimesTableDrill : public Exercise {
public:
    // Each lambda captures its table number by value, so a5 calls startAt(5).
    TimesTableDrill(const FormRow& form, std::span<const ControlRow> layout, TimesTable kind)
        : Exercise(form, layout, kConventions), m_kind(kind) {
        // The start buttons and "顺序" only say where the next question
        // starts; the question on show keeps its answer.
        for (int table = 1; table <= 9; ++table)
            onClick(QStringLiteral("a%1").arg(table), [this, table] { m_factors.startAt(table); });
        // After this the next step in order turns second 0 into 1, starting the current table at
        // its first fact; at random the reset changes nothing, since the second factor is drawn
        // anew.
        onClick("Option1", [this] { m_factors.startOver(); });
        // m_answer is read when the typed text is checked, so it belongs to the question on show.
        answerBox("output", matching::exactText, [this] { return m_answer; });
    }

private:
    void start() override {
        // Back to 1 and 1 with "随机" ticked, so questions after the first are drawn at random
        // unless the child picks "顺序".
        m_factors = {};
        option("Option2")->setChecked(true);
        // Every visit begins with the first fact of table 1, not a drawn one.
        m_stepToNext = false;
    }

    void newQuestion() override {
        startQuestion();
        // The ticked option is read at each step rather than stored, so switching between "顺序" and
        // "随机" takes effect with the next question.
        if (m_stepToNext)
            m_factors.step(option("Option1")->isChecked(), *services().random);
        m_stepToNext = true;
        // The answer is fixed here, with the question, so that choosing where
        // the next question starts leaves the one on show as it is.
        const TimesTableQuestion q = timesTableQuestion(m_kind, m_factors.first, m_factors.second);
        setCaption("Label1", q.text);
        m_answer = q.answer;
    }

    // Chosen by the factory and fixed for the window's life: multiply asks for the product, chufa
    // for the missing factor.
    const TimesTable m_kind;
    TimesTableFactors m_factors;
    // False right after start(), so the first question shows the factors as they are instead of
    // stepping past 1 X 1; only start() sets it back to false.
    bool m_stepToNext = false;
    int m_answer = 0;
};

std::unique_ptr<Form> makeMultiply() {
    return std::make_unique<TimesTableDrill>(kMultiplyForm, kMultiplyLayout, TimesTable::Multiply);
}

std::unique_ptr<Form> makeChufa() {
    return std::make_unique<TimesTableDrill>(kChufaForm, kChufaLayout, TimesTable::Divide);
}

// Both windows open from the "formula" menu, beside the math drill on its Command1.
const WindowRegistration kWindows{
    {.name = "multiply", .make = &makeMultiply, .menu = "formula", .button = "Command2", .caption = "乘法口诀"},
    {.name = "chufa", .make = &makeChufa, .menu = "formula", .button = "Command3", .caption = "除法口诀"},
};

}  // namespace
