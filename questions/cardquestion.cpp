/*
 * Holds the rules of the nine-card questions: free functions test a card's number against a
 * flipping task or count the cards above the first, and CardQuestion steps through one dealt
 * record click by click. deal must come first: it copies nine cards and the key field, takes each
 * card's task from the key's digits and opens step 1. click accepts a card only when counts says
 * it answers the current step. It then moves the step on or closes the question, and after that
 * every click is ignored until the next deal.
 */
#include "questions/cardquestion.h"

#include <cmath>

namespace cards {

namespace {

const char* const kTaskTexts[kTasks] = {
    "找出最大的两位数",   "找出最小的两位数", "找出个位和十位一样的数",
    "找出三位数",         "找出一位数",       "找出个位是5的数",
    "找出十位是2的数",    "找出十位是7，个位是8的数", "找出个位是0的数",
};

// The card's number when it is a whole number a first-year card can hold.
std::optional<int> wholeNumber(std::optional<double> number) {
    // Fractions, negatives and numbers over 999 give nothing, so 12.5 and 1000 answer no task.
    if (!number || *number < 0 || *number > 999 || *number != std::floor(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

bool twoDigit(int n) { return n >= 10 && n <= 99; }

}  // namespace

QString taskText(int task) {
    return task >= 1 && task <= kTasks ? QString::fromUtf8(kTaskTexts[task - 1]) : QString();
}

bool answersTask(int task, std::optional<double> number, std::span<const std::optional<double>> lying) {
    const std::optional<int> whole = wholeNumber(number);
    if (!whole)
        return false;
    const int n = *whole;
    // Digits by place: 178 gives ones 8 and tens 7, so it answers task 8 just as 78 does. 100
    // answers task 3, because its tens and ones are both 0.
    const int ones = n % 10;
    const int tens = n / 10 % 10;
    switch (task) {
    case 1:
    case 2:
        if (!twoDigit(n))
            return false;
        // Every other lying two-digit card is compared. One card that beats n, such as 67 against
        // 45 for task 1, rules n out; an equal number does not.
        for (const std::optional<double>& other : lying) {
            const std::optional<int> m = wholeNumber(other);
            if (m && twoDigit(*m) && (task == 1 ? *m > n : *m < n))
                return false;
        }
        return true;
    case 3: return n >= 10 && tens == ones;
    case 4: return n >= 100;
    case 5: return n <= 9;
    case 6: return ones == 5;
    case 7: return tens == 2;
    case 8: return tens == 7 && ones == 8;
    case 9: return ones == 0;
    default: return false;
    }
}

int greaterThanFirst(std::span<const QuestionValue> cards) {
    if (cards.empty())
        return 0;
    const std::optional<double> first = cards[0].number();
    if (!first)
        return 0;
    int greater = 0;
    for (std::size_t k = 1; k < cards.size(); ++k) {
        const std::optional<double> n = cards[k].number();
        if (n && *n > *first)
            ++greater;
    }
    return greater;
}

}  // namespace cards

void CardQuestion::deal(const QuestionRecord& record) {
    clear();
    for (std::size_t k = 0; k < m_cards.size() && k < record.fields.size(); ++k)
        m_cards[k] = record.fields[k];
    // A tenth field becomes the key; with fewer fields the key stays empty from clear.
    if (record.fields.size() > m_cards.size())
        m_key = record.fields[m_cards.size()];
    const std::vector<int> digits = keyDigits(m_key.text, cards::kCount);
    std::copy(digits.begin(), digits.end(), m_tasks.begin());
    m_dealt = true;
    m_open = true;
    m_step = 1;
}

void CardQuestion::clear() {
    m_cards.fill({});
    m_key = {};
    m_tasks.fill(0);
    m_marked.fill(false);
    m_step = 0;
    m_done = 0;
    m_open = false;
    m_dealt = false;
}

QString CardQuestion::taskLine() const {
    if (!m_dealt)
        return {};
    if (m_rule == CardRule::Colouring)
        return QStringLiteral("找出比") + m_cards[0].shown() + QStringLiteral("大的数");
    return cards::taskText(m_step);
}

bool CardQuestion::counts(int k) const {
    if (m_marked[index(k)])
        return false;
    if (m_rule == CardRule::Flipping)
        return m_tasks[index(k)] == m_step;
    // A card counts when its number is greater than that of the first card;
    // a card that is not a number never does.
    const std::optional<double> first = m_cards[0].number();
    const std::optional<double> mine = m_cards[index(k)].number();
    return first && mine && *mine > *first;
}

CardQuestion::Click CardQuestion::click(int k) {
    if (!m_open || k < 1 || k > cards::kCount || !counts(k))
        return Click::Ignored;
    m_marked[index(k)] = true;
    ++m_done;
    if (m_rule == CardRule::Colouring) {
        const std::optional<double> wanted = m_key.number();
        // The key number is how many cards to colour: with key 3, the third counted click
        // completes and the step drops to 0. Without a key number, the question never completes.
        if (wanted && *wanted == m_done) {
            m_open = false;
            m_step = 0;
            return Click::Completed;
        }
        ++m_step;
        return Click::Counted;
    }
    // The ninth task ends the question; the task line stays on it.
    if (m_step == cards::kTasks) {
        m_open = false;
        return Click::Completed;
    }
    ++m_step;
    return Click::Counted;
}
