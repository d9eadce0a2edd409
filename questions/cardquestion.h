#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

#include "questions/questiontable.h"

// The nine number cards of the two card windows and the rules they are
// played by. `findnum` colours every card greater than the first; `comp4`
// takes away, task by task, the card that answers the task shown. Neither
// window works out the answers: the record's tenth field says how many cards
// to colour, or which task each card answers.
enum class CardRule { Colouring, Flipping };

namespace cards {

inline constexpr int kCount = 9;
inline constexpr int kTasks = 9;

// The text of flipping task `task` (1..9).
QString taskText(int task);

// Whether a card showing `number` answers flipping task `task` while the
// cards showing `lying` (itself among them) still lie. A card that is not a
// whole number from 0 to 999 answers no task.
bool answersTask(int task, std::optional<double> number, std::span<const std::optional<double>> lying);

// How many of cards 2 to 9 are greater than card 1; cards that are not
// numbers never count, and none counts when card 1 is not a number.
int greaterThanFirst(std::span<const QuestionValue> cards);

}  // namespace cards

// One question on the nine cards: which cards have been coloured or taken
// away, and which step the question is at.
class CardQuestion {
public:
    enum class Click { Ignored, Counted, Completed };

    explicit CardQuestion(CardRule rule) : m_rule(rule) {}

    // Lays out a record: every card in its place and uncoloured, the first task.
    void deal(const QuestionRecord& record);
    // No question at all (the window has no questions to pose).
    void clear();

    // A click on card k (1..9). Only a click that counts changes anything;
    // once the question is complete no click counts until the next is dealt.
    Click click(int k);

    bool isOpen() const { return m_open; }
    // StepNumber: the task shown (flipping), or 1 + the cards coloured
    // (colouring); 0 after a completed colouring question.
    int step() const { return m_step; }
    // What the task line says.
    QString taskLine() const;
    // Card k (1..9) shows this.
    QString caption(int k) const { return m_cards[index(k)].shown(); }
    // Card k has been coloured (colouring) or taken away (flipping).
    bool isMarked(int k) const { return m_marked[index(k)]; }

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }
    bool counts(int k) const;

    CardRule m_rule;
    std::array<QuestionValue, cards::kCount> m_cards{};
    QuestionValue m_key;  // the tenth field
    std::array<int, cards::kCount> m_tasks{};
    std::array<bool, cards::kCount> m_marked{};
    int m_step = 0;
    int m_done = 0;
    bool m_open = false;
    bool m_dealt = false;
};
