// Writes the three question files the program ships: fifty sorting questions
// (paixu.txt), fifty colouring questions (findnum.txt) and fifty card-flipping
// questions (comp4.txt), all for children in their first school year, so
// within 100 except the one three-digit card a flipping question needs.
//
//     make_questions FOLDER
//
// The questions are drawn from a fixed seed, so the files come out the same
// every time. Every line written is read back with the program's own reader
// and checked with the teacher's checker before it is kept, and no question
// appears twice.

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "questions/cardquestion.h"
#include "questions/placecheck.h"
#include "questions/listinput.h"
#include "questions/questiontable.h"

namespace {

using questionfiles::File;

constexpr int kQuestions = 50;

// Plain arithmetic on std::mt19937, whose sequence the standard fixes, so the
// files are the same with any standard library.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_engine(seed) {}
    // A whole number from low to high, both included.
    int between(int low, int high) {
        return low + static_cast<int>(m_engine() % static_cast<std::uint32_t>(high - low + 1));
    }
    template <typename T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(between(0, static_cast<int>(i) - 1))]);
    }

private:
    std::mt19937 m_engine;
};

QString joined(const std::vector<int>& numbers, const QString& last) {
    QStringList fields;
    for (int n : numbers)
        fields << QString::number(n);
    fields << last;
    return fields.join(QLatin1Char(','));
}

// Reads a line back as the program would and keeps it only when the checker
// finds nothing wrong with it.
bool isGood(File kind, const QString& line) {
    ListInput in;
    in.openText(line.toUtf8());
    const QuestionScan scan = readQuestions(in, questionfiles::fieldsPerRecord(kind), 2);
    return scan.records.size() == 1 && !scan.cutShortLine && questionfiles::checkRecord(kind, scan.records[0]).empty();
}

// Five numbers to sort: ten questions within 10, fifteen within 20, fifteen
// within 100, five of numbers that share their digits (45, 54, 44, ...) and
// five with two equal numbers.
QString sortingQuestion(Draw& draw, int i) {
    std::vector<int> numbers;
    auto distinct = [&](int low, int high) {
        while (numbers.size() < 5) {
            const int n = draw.between(low, high);
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                numbers.push_back(n);
        }
    };
    if (i < 10) {
        distinct(0, 10);
    } else if (i < 25) {
        distinct(1, 20);
    } else if (i < 40) {
        distinct(10, 100);
    } else if (i < 45) {
        // Two digits, a and b, make ab, ba, aa, bb and one number beside them.
        const int a = draw.between(1, 8);
        const int b = draw.between(a + 1, 9);
        numbers = {10 * a + b, 10 * b + a, 11 * a, 11 * b};
        distinct(10 * a, 10 * b + 9);
    } else {
        distinct(1, 60);
        numbers[static_cast<std::size_t>(draw.between(1, 4))] = numbers[0];
    }
    draw.shuffle(numbers);
    // Numbers already in order would leave nothing to sort.
    if (std::is_sorted(numbers.begin(), numbers.end()))
        return {};
    std::vector<double> values(numbers.begin(), numbers.end());
    return joined(numbers, questionfiles::sortingKey(values));
}

// Nine cards and how many are greater than the first: twenty questions within
// 20, thirty within 100, some with a card equal to the first (which does not
// count) and some with a one-digit or a hundred card among two-digit ones.
QString colouringQuestion(Draw& draw, int i) {
    const bool small = i < 20;
    const int low = small ? 0 : 1;
    const int high = small ? 20 : 100;
    std::vector<int> cardNumbers;
    while (cardNumbers.size() < 9) {
        const int n = draw.between(low, high);
        if (std::find(cardNumbers.begin(), cardNumbers.end(), n) == cardNumbers.end())
            cardNumbers.push_back(n);
    }
    if (i % 5 == 1)
        cardNumbers[static_cast<std::size_t>(draw.between(1, 8))] = cardNumbers[0];
    if (!small && i % 7 == 3)
        cardNumbers[static_cast<std::size_t>(draw.between(1, 8))] = draw.between(1, 9);
    std::vector<QuestionValue> values;
    for (int n : cardNumbers)
        values.push_back({QString::number(n), false});
    const int greater = cards::greaterThanFirst(values);
    // Between two and six cards to find: enough to be a task, few enough to
    // be found in one go.
    if (greater < 2 || greater > 6)
        return {};
    return joined(cardNumbers, QString::number(greater));
}

// Nine cards, one answering each flipping task, laid in a shuffled square.
// The answers to the later tasks are drawn first; the largest and the
// smallest two-digit numbers are then drawn around them.
QString flippingQuestion(Draw& draw) {
    std::vector<int> answer(10, 0);  // answer[t]: the number that answers task t
    const int doubled[] = {22, 33, 44, 66};
    answer[3] = doubled[draw.between(0, 3)];
    answer[4] = draw.between(101, 130);
    answer[5] = draw.between(1, 9);
    answer[6] = 10 * draw.between(1, 6) + 5;
    answer[7] = draw.between(20, 29);
    answer[8] = 78;
    answer[9] = 10 * draw.between(1, 7);
    int lowest = 99;
    int highest = 10;
    for (int t = 3; t <= 9; ++t)
        if (answer[t] >= 10 && answer[t] <= 99) {
            lowest = std::min(lowest, answer[t]);
            highest = std::max(highest, answer[t]);
        }
    if (lowest <= 10 || highest >= 99)
        return {};
    answer[2] = draw.between(10, lowest - 1);
    answer[1] = draw.between(highest + 1, 99);

    std::vector<int> order{1, 2, 3, 4, 5, 6, 7, 8, 9};
    draw.shuffle(order);  // order[k]: the task card k + 1 answers
    std::vector<int> cardNumbers;
    QString code;
    for (int task : order) {
        cardNumbers.push_back(answer[task]);
        code += QString::number(task);
    }
    return joined(cardNumbers, code);
}

bool write(const QString& folder, File kind, const QStringList& lines) {
    QFile file(folder + QLatin1Char('/') + questionfiles::fileName(kind));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) > 0;
}

template <typename Make>
QStringList questions(File kind, Make make) {
    QStringList lines;
    QSet<QString> seen;
    for (int i = 0; lines.size() < kQuestions; ++i) {
        const QString line = make(lines.size());
        if (line.isEmpty() || seen.contains(line) || !isGood(kind, line))
            continue;
        seen.insert(line);
        lines << line;
    }
    return lines;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_questions FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    Draw draw(20240917u);
    const QStringList sorting = questions(File::Paixu, [&](int i) { return sortingQuestion(draw, i); });
    const QStringList colouring = questions(File::Findnum, [&](int i) { return colouringQuestion(draw, i); });
    const QStringList flipping = questions(File::Comp4, [&](int) { return flippingQuestion(draw); });
    if (!write(folder, File::Paixu, sorting) || !write(folder, File::Findnum, colouring) ||
        !write(folder, File::Comp4, flipping)) {
        std::fprintf(stderr, "could not write the question files to %s\n", argv[1]);
        return 1;
    }
    std::printf("wrote paixu.txt, findnum.txt and comp4.txt to %s\n", argv[1]);
    return 0;
}
