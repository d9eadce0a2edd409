// `findnum` and `comp4`: nine number cards from a question file. In `findnum`
// the child colours every card greater than the first; in `comp4` the child
// takes away, task by task, the card that answers the task, until the toy duck
// beneath them shows whole.
#include <algorithm>
#include <array>

#include "comparing/cardquestion.h"
#include "comparing/questionfiles.h"
#include "comparing/questionwindows.h"
#include "exercise/exercise.h"
#include "exercise/readaloud.h"
#include "exercise/style.h"
#include "platform/programfiles.h"
#include "platform/questiontable.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

// The cards' own colours, which every new colouring question restores.
constexpr std::array<std::uint32_t, cards::kCount> kCardColours{
    0x00FFFFC0, 0x00C0FFFF, 0x00C0FFC0, 0x00C0FFFF, 0x00FFC0C0, 0x00FFC0FF, 0x00C0C0FF, 0x00C0FFC0, 0x00C0E0FF,
};
// The task line's deep orange, stronger than the palette's light orange.
constexpr std::uint32_t kTaskOrange = 0x000080FF;

// Card k (1..9) of the square whose top-left card stands at (left, top): 735
// twips square, 720 apart, so that neighbours overlap by a hairline.
constexpr ControlRow card(const char* name, const char* caption, int k, int left, int top) {
    return {.name = name, .kind = Kind::Label, .caption = caption, .left = left + 720 * ((k - 1) % 3),
            .top = top + 720 * ((k - 1) / 3), .width = 735, .height = 735, .font = typeface::Sans24,
            .fore = palette::Black, .back = kCardColours[static_cast<std::size_t>(k - 1)], .style = style::Center};
}

constexpr ControlRow taskLine(int left) {
    return {.name = "Label10", .kind = Kind::Label, .left = left, .top = 240, .width = 5055, .height = 615,
            .font = typeface::Song18, .fore = kTaskOrange, .style = style::Transparent | style::Center};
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

// One layout table made of several runs of rows, in order.
template <std::size_t... N>
constexpr auto joined(const std::array<ControlRow, N>&... parts) {
    std::array<ControlRow, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

constexpr FormRow kFindnumForm{"findnum", "找出要求的数", 5490, 4680};

constexpr auto kFindnumLayout = joined(
    std::array{taskLine(240)},
    cardSquare(1560, 1080),
    std::array{
        feedbackLine(240),
        rows::commandButton("Command1", "下一题", 4320, 3000, 975, 375),
        rows::commandButton("Command3", "帮助", 4320, 3600, 975, 375),
        rows::commandButton("Command2", "退出", 4320, 4200, 975, 375),
    });

constexpr FormRow kComp4Form{"comp4", "找出要求的数", 5325, 4605};

constexpr auto kComp4Layout = joined(
    std::array{
        taskLine(120),
        // The duck comes before the cards, so that it lies beneath them.
        ControlRow{.name = "Image1", .kind = Kind::Image, .left = 1440, .top = 1080, .width = 2175, .height = 2130,
                   .picture = "comp4.duck"},
    },
    cardSquare(1440, 1080),
    std::array{
        feedbackLine(120),
        rows::commandButton("Command1", "下一题", 4200, 2880, 975, 375),
        rows::commandButton("Command3", "帮助", 4200, 3480, 975, 375),
        rows::commandButton("Command2", "退出", 4200, 4080, 975, 375),
    });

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
        setFeedback({});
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
