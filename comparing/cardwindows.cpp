// `findnum` and `comp4`: nine number cards from a question file. In `findnum`
// the child colours every card greater than the first; in `comp4` the child
// takes away, task by task, the card that answers the task, until the toy duck
// beneath them shows whole.
#include <algorithm>
#include <array>

#include "questions/cardquestion.h"
#include "questions/questionfile.h"
#include "comparing/noquestions.h"
#include "exercise/exercise.h"
#include "exercise/readaloud.h"
#include "exercise/style.h"
#include "questions/programfiles.h"
#include "questions/questiontable.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

// The cards' own colours, which every new colouring question restores.
constexpr std::array<std::uint32_t, cards::kCount> kCardColours{
    palette::LightCyan, palette::LightYellow, palette::LightGreen, palette::LightYellow, palette::LightBlue,
    palette::Pink, palette::LightRed, palette::LightGreen, palette::Peach,
};

// Card k (1..9) of the square whose top-left card stands at (left, top): 735
// twips square, 720 apart, so that neighbours overlap by a hairline.
constexpr ControlRow card(const char* name, const char* caption, int k, int left, int top) {
    return {.name = name, .kind = Kind::Label, .caption = caption, .left = left + 720 * ((k - 1) % 3),
            .top = top + 720 * ((k - 1) / 3), .width = 735, .height = 735, .font = typeface::Sans24,
            .fore = palette::Black, .back = kCardColours[static_cast<std::size_t>(k - 1)], .style = style::Center};
}

constexpr ControlRow taskLine(int left) {
    return {.name = "Label10", .kind = Kind::Label, .left = left, .top = 240, .width = 5055, .height = 615,
            .font = typeface::Song18, .fore = palette::DeepOrange, .style = style::Transparent | style::Center | style::Outlined};
}

constexpr ControlRow feedbackLine(int left) {
    return rows::feedbackLabel("Label11", left, 3720, 3855, 615, typeface::Song16);
}

// The nine cards, whose top-left card stands at (left, top), with the
// numbers they show until the first question is dealt.
constexpr std::array<ControlRow, cards::kCount> cardSquare(int left, int top) {
    return {card("Label1", "33", 1, left, top), card("Label2", "55", 2, left, top), card("Label3", "99", 3, left, top),
            card("Label4", "44", 4, left, top), card("Label5", "10", 5, left, top), card("Label6", "85", 6, left, top),
            card("Label7", "15", 7, left, top), card("Label8", "25", 8, left, top), card("Label9", "77", 9, left, top)};
}

constexpr FormRow kFindnumForm{"findnum", "找出要求的数", 5490, 4680};

constexpr auto kFindnumLayout = rows::joined(
    std::array{taskLine(240)},
    cardSquare(1560, 1080),
    std::array{feedbackLine(240)},
    rows::buttonTrio({.left = 4320, .top = 3000, .width = 975, .height = 375, .step = 600}));

constexpr FormRow kComp4Form{"comp4", "找出要求的数", 5325, 4605};

constexpr auto kComp4Layout = rows::joined(
    std::array{
        taskLine(120),
        // The duck comes before the cards, so that it lies beneath them.
        ControlRow{.name = "Image1", .kind = Kind::Image, .left = 1440, .top = 1080, .width = 2175, .height = 2130,
                   .picture = "comp4.duck"},
    },
    cardSquare(1440, 1080),
    std::array{feedbackLine(120)},
    rows::buttonTrio({.left = 4200, .top = 2880, .width = 975, .height = 375, .step = 600}));

// Both windows praise each finished question with its number, and the count
// runs on past ten.
constexpr Conventions kConventions{
    .feedback = "Label11",
    .wrongText = "",
    .answerOpenFlag = false,
    .sound = false,
    .help = "Command3",
    .helpText = "直接点取图中符合要求的数",
    .praise = {.startsAgain = false},
};

struct CardSquareSetup {
    const FormRow& form;
    std::span<const ControlRow> layout;
    questionfiles::File file;
    CardRule rule;
};

QString cardName(int k) { return QStringLiteral("Label") + QString::number(k); }

class CardSquare : public Exercise {
public:
    explicit CardSquare(const CardSquareSetup& setup)
        : Exercise(setup.form, setup.layout, kConventions),
          m_file(setup.file),
          m_rule(setup.rule),
          m_table(questionfiles::fieldsPerRecord(setup.file)),
          m_question(setup.rule) {
        for (int k = 1; k <= cards::kCount; ++k)
            onClick(cardName(k), [this, k] { cardClick(k); });
    }

private:
    void start() override { m_table.open(programfiles::path(questionfiles::fileName(m_file))); }

    void closeQuestionFile() override { m_table.close(); }

    // Deals a new record: every card back in its place and in its own colour.
    void newQuestion() override {
        const int index = m_table.drawIndex(*services().random);
        if (index > 0)
            m_question.deal(m_table.record(index));
        else
            m_question.clear();
        for (int k = 1; k <= cards::kCount; ++k) {
            setShown(cardName(k), true);
            setBackColor(cardName(k), kCardColours[static_cast<std::size_t>(k - 1)]);
            setCaption(cardName(k), m_question.caption(k));
        }
        setCaption(QStringLiteral("Label10"), m_question.taskLine());
        // Without questions the window says why; no card counts.
        startQuestion();
        if (index == 0)
            showNoQuestions(*this, QString::fromUtf8(conventions().feedback), m_file, m_table.status());
    }

    // A card that does not count is ignored without a word.
    void cardClick(int k) {
        const CardQuestion::Click click = m_question.click(k);
        if (click == CardQuestion::Click::Ignored)
            return;
        if (m_rule == CardRule::Colouring)
            setBackColor(cardName(k), palette::Blue);
        else
            setShown(cardName(k), false);
        if (click == CardQuestion::Click::Completed) {
            rightAnswer();
            return;
        }
        setCaption(QStringLiteral("Label10"), m_question.taskLine());
        setFeedback({});
        // Taking a card brings the next task, which is read as a new question
        // is.
        if (m_rule == CardRule::Flipping)
            readaloud::sayIfReading(sentence());
    }

    const questionfiles::File m_file;
    const CardRule m_rule;
    QuestionTable m_table;
    CardQuestion m_question;
    // The task, then the numbers on the cards still lying there.
    QString sentence() const override {
        QStringList cards;
        for (int k = 1; k <= cards::kCount; ++k)
            if (const QString shown = caption(cardName(k)).trimmed(); isShown(cardName(k)) && !shown.isEmpty())
                cards << shown;
        return cards.isEmpty() ? caption("Label10") : caption("Label10") + "：" + cards.join("，") + "。";
    }
};

std::unique_ptr<Form> makeFindnum() {
    return std::make_unique<CardSquare>(CardSquareSetup{kFindnumForm, kFindnumLayout, questionfiles::File::Findnum,
                                                        CardRule::Colouring});
}

std::unique_ptr<Form> makeComp4() {
    return std::make_unique<CardSquare>(CardSquareSetup{kComp4Form, kComp4Layout, questionfiles::File::Comp4,
                                                        CardRule::Flipping});
}

const WindowRegistration kWindows{
    {.name = "comp4", .make = &makeComp4, .menu = "foundnum", .button = "Command1", .caption = "翻牌"},
    {.name = "findnum", .make = &makeFindnum, .menu = "foundnum", .button = "Command2", .caption = "涂色"},
};

}  // namespace
