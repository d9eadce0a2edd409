/*
 * Checks one complete record of a question file and returns the problems a teacher should fix,
 * each tied to the record's line with a Chinese and an English text. checkRecord picks the check
 * by file kind. Sorting records need five numbers and an order key that ranks them. Colouring
 * records need numeric cards and a count equal to the number of cards greater than the first.
 * Flipping records need a task code whose named cards answer the tasks one by one. Most checks
 * return at their first blocking problem, so a record shows only that one.
 */
#include "questions/recordcheck.h"

#include <algorithm>
#include <numeric>

#include "questions/cardquestion.h"

namespace questionfiles {

namespace {

// The flipping tasks in English, for the checker's second line.
const char* const kTaskNames[cards::kTasks] = {
    "the largest two-digit number",
    "the smallest two-digit number",
    "the number whose tens and ones digits are the same",
    "the three-digit number",
    "the one-digit number",
    "the number whose ones digit is 5",
    "the number whose tens digit is 2",
    "the number with tens digit 7 and ones digit 8",
    "the number whose ones digit is 0",
};

QString n(int value) { return QString::number(value); }

// "1 card is", "5 cards are".
QString cardsAre(int count) { return count == 1 ? QStringLiteral("1 card is") : n(count) + QStringLiteral(" cards are"); }

Problem problem(const QuestionRecord& record, const QString& chinese, const QString& english) {
    return {record.line, chinese, english};
}

// Whether `digits` hold each of 1..count exactly once.
bool isPermutation(const std::vector<int>& digits, int count) {
    // The sorted copy must equal 1..count exactly. "12345" passes; "12245" fails for its repeated
    // 2, and so does a key with a non-digit, which keyDigits reads as 0.
    std::vector<int> sorted = digits;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> wanted(static_cast<std::size_t>(count));
    std::iota(wanted.begin(), wanted.end(), 1);
    return sorted == wanted;
}

// Every non-number among the five is reported, and none of them ends the check. The key is still
// checked afterwards.
void checkSorting(const QuestionRecord& record, std::vector<Problem>& out) {
    std::vector<double> numbers;
    for (int k = 0; k < kSortedNumbers; ++k) {
        const QuestionValue& value = record.fields[static_cast<std::size_t>(k)];
        if (const std::optional<double> number = value.number()) {
            numbers.push_back(*number);
        } else {
            out.push_back(problem(record, QStringLiteral("第%1个数“%2”不是数。").arg(k + 1).arg(value.shown()),
                                  QStringLiteral("number %1, \"%2\", is not a number.").arg(k + 1).arg(value.shown())));
        }
    }
    const QString key = record.fields[kSortedNumbers].shown();
    // The digits come from the raw text, not from shown(), so full-width digits in the key count
    // as digits.
    const std::vector<int> places = keyDigits(record.fields[kSortedNumbers].text, kSortedNumbers);
    if (!isPermutation(places, kSortedNumbers)) {
        out.push_back(problem(record,
                              QStringLiteral("顺序码“%1”应该把1到5这五个数字各用一次，这道题做不完。").arg(key),
                              QStringLiteral("the order key \"%1\" must use each of the digits 1 to 5 once; as it is, "
                                             "the question can never be finished.").arg(key)));
        return;
    }
    // Whether the key orders the numbers can be judged only when all five are numbers.
    if (static_cast<int>(numbers.size()) != kSortedNumbers)
        return;
    // places[i] is the rank the key gives number i. Any pair ranked lower yet holding the larger
    // value breaks the order. For 3,1,2,5,4 the key 12345 fails at i=0, j=1 (3 > 1), and the
    // message offers "31254".
    for (int i = 0; i < kSortedNumbers; ++i)
        for (int j = 0; j < kSortedNumbers; ++j)
            if (places[i] < places[j] && numbers[i] > numbers[j]) {
                const QString right = sortingKey(numbers);
                out.push_back(problem(
                    record, QStringLiteral("顺序码%1没有把这五个数从小到大排好，应该是%2。").arg(key, right),
                    QStringLiteral("the order key %1 does not put the five numbers in order from small to large; "
                                   "it should be %2.").arg(key, right)));
                return;
            }
}

void checkColouring(const QuestionRecord& record, std::vector<Problem>& out) {
    // The first kCount fields are the cards; the count field follows them.
    const std::span<const QuestionValue> cardValues(record.fields.data(), cards::kCount);
    const QuestionValue& first = cardValues[0];
    // Card 1 is the threshold the other cards are compared with, so without a number there nothing
    // can be coloured.
    if (!first.number()) {
        out.push_back(problem(
            record, QStringLiteral("第1张牌“%1”不是数，没有牌能涂色，这道题做不完。").arg(first.shown()),
            QStringLiteral("card 1, \"%1\", is not a number, so no card can be coloured and the question can "
                           "never be finished.").arg(first.shown())));
        return;
    }
    for (int k = 2; k <= cards::kCount; ++k) {
        const QuestionValue& card = cardValues[static_cast<std::size_t>(k - 1)];
        if (!card.number())
            out.push_back(problem(record, QStringLiteral("第%1张牌“%2”不是数，点它不算。").arg(k).arg(card.shown()),
                                  QStringLiteral("card %1, \"%2\", is not a number and never counts.")
                                      .arg(k)
                                      .arg(card.shown())));
    }
    const int greater = cards::greaterThanFirst(cardValues);
    const QuestionValue& countField = record.fields[cards::kCount];
    const std::optional<double> count = countField.number();
    const QString threshold = first.shown();
    // The count must be a whole number: 2.5 or a word both fail here.
    if (!count || *count != static_cast<int>(*count)) {
        out.push_back(problem(
            record, QStringLiteral("最后一项“%1”应该是要涂色的牌数（%2），这道题做不完。").arg(countField.shown(), n(greater)),
            QStringLiteral("the last field, \"%1\", should be the number of cards to colour (%2); as it is, the "
                           "question can never be finished.").arg(countField.shown(), n(greater))));
        return;
    }
    const int wanted = static_cast<int>(*count);
    // With no greater card, the question is unfinishable whatever the count says.
    if (greater == 0) {
        out.push_back(problem(record, QStringLiteral("没有比%1大的牌，这道题做不完。").arg(threshold),
                              QStringLiteral("no card is greater than %1, so the question can never be finished.")
                                  .arg(threshold)));
    } else if (wanted > greater) {
        // A count above the greater cards can never be reached, for example a count of 4 with only
        // 2 greater cards.
        out.push_back(problem(
            record,
            QStringLiteral("要涂色的牌数写的是%1，可是比%2大的牌只有%3张，这道题做不完。").arg(n(wanted), threshold, n(greater)),
            QStringLiteral("the count says %1, but only %3 greater than %2, so the question can never be "
                           "finished.").arg(n(wanted), threshold, cardsAre(greater))));
    } else if (wanted < greater) {
        // A count below them praises the child too early. An equal count gives no problem.
        out.push_back(problem(
            record,
            QStringLiteral("要涂色的牌数写的是%1，可是比%2大的牌有%3张，还没找完就表扬了。").arg(n(wanted), threshold, n(greater)),
            QStringLiteral("the count says %1, but %3 greater than %2, so the praise comes before all of "
                           "them are found.").arg(n(wanted), threshold, cardsAre(greater))));
    }
}

void checkFlipping(const QuestionRecord& record, std::vector<Problem>& out) {
    const QString code = record.fields[cards::kCount].shown();
    // The task code follows the cards. Its digit k is the task that card k answers.
    const std::vector<int> tasks = keyDigits(record.fields[cards::kCount].text, cards::kCount);
    if (!isPermutation(tasks, cards::kCount)) {
        out.push_back(problem(record,
                              QStringLiteral("任务码“%1”应该把1到9这九个数字各用一次，这道题做不完。").arg(code),
                              QStringLiteral("the task code \"%1\" must use each of the digits 1 to 9 once; as it "
                                             "is, the question can never be finished.").arg(code)));
        return;
    }
    // lying and lyingCards run in step: the numbers and the card numbers of the cards still in
    // play.
    std::vector<std::optional<double>> lying;
    std::vector<int> lyingCards;
    for (int k = 1; k <= cards::kCount; ++k) {
        lying.push_back(record.fields[static_cast<std::size_t>(k - 1)].number());
        lyingCards.push_back(k);
    }
    auto shown = [&](int k) { return record.fields[static_cast<std::size_t>(k - 1)].shown(); };
    // Tasks are judged in order. After each one, the named card leaves the lists (876-878), so
    // later tasks are judged only against the cards that remain.
    for (int task = 1; task <= cards::kTasks; ++task) {
        // named is the position of the task's digit in the code, counted from 1. With code "213…",
        // task 1 names card 2.
        const int named = static_cast<int>(std::find(tasks.begin(), tasks.end(), task) - tasks.begin()) + 1;
        std::vector<int> answering;
        for (std::size_t i = 0; i < lyingCards.size(); ++i)
            if (cards::answersTask(task, lying[i], lying))
                answering.push_back(lyingCards[i]);
        const QString zhTask = QStringLiteral("第%1个任务“%2”：").arg(task).arg(cards::taskText(task));
        const QString enTask = QStringLiteral("task %1 (%2): ").arg(task).arg(QString::fromUtf8(kTaskNames[task - 1]));
        const bool namedAnswers = std::find(answering.begin(), answering.end(), named) != answering.end();
        if (!namedAnswers) {
            QString zh = zhTask + QStringLiteral("任务码指的是第%1张牌%2，可它不符合").arg(n(named), shown(named));
            QString en = enTask + QStringLiteral("the code names card %1, %2, which does not answer it")
                                      .arg(n(named), shown(named));
            if (answering.empty()) {
                zh += QStringLiteral("，也没有别的牌符合。");
                en += QStringLiteral(", and no other card does.");
            } else {
                // Only the first card that answers is named, even when several do.
                zh += QStringLiteral("；符合的是第%1张牌%2。").arg(n(answering[0]), shown(answering[0]));
                en += QStringLiteral("; card %1, %2, does.").arg(n(answering[0]), shown(answering[0]));
            }
            out.push_back(problem(record, zh, en));
            return;
        }
        // Another remaining card that also answers leaves the child two right choices, which is a
        // problem even though the named card is right.
        if (answering.size() > 1) {
            const int other = answering[0] == named ? answering[1] : answering[0];
            out.push_back(problem(
                record, zhTask + QStringLiteral("第%1张牌%2也符合，孩子分不清该点哪张。").arg(n(other), shown(other)),
                enTask + QStringLiteral("card %1, %2, answers it as well, so the child cannot tell which card is "
                                        "meant.")
                             .arg(n(other), shown(other))));
            return;
        }
        const auto at = std::find(lyingCards.begin(), lyingCards.end(), named) - lyingCards.begin();
        lyingCards.erase(lyingCards.begin() + at);
        lying.erase(lying.begin() + at);
    }
}

}  // namespace

// Writes in each number's place its rank from 1, smallest first. The stable sort keeps equal
// numbers in file order, so 4,2,4 gives "213".
QString sortingKey(const std::vector<double>& numbers) {
    std::vector<std::size_t> order(numbers.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
    QString key(static_cast<qsizetype>(numbers.size()), QLatin1Char('0'));
    for (std::size_t place = 0; place < order.size(); ++place)
        key[static_cast<qsizetype>(order[place])] = QChar(u'1' + static_cast<char16_t>(place));
    return key;
}

std::vector<Problem> checkRecord(File kind, const QuestionRecord& record) {
    std::vector<Problem> out;
    // A record of the wrong size gets no problems here. readQuestions keeps only complete records,
    // so such a record comes only from another caller.
    if (static_cast<int>(record.fields.size()) != fieldsPerRecord(kind))
        return out;
    switch (kind) {
    case File::Paixu: checkSorting(record, out); break;
    case File::Findnum: checkColouring(record, out); break;
    case File::Comp4: checkFlipping(record, out); break;
    }
    return out;
}

}  // namespace questionfiles
