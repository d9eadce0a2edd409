#include "exercise/reading.h"

#include <array>

namespace readaloud {

namespace {

// The measure words of the program's sentences, with their tones: 一 before
// a fourth tone is read yi2 (一个 yi2 ge4), before any other yi4 (一只 yi4
// zhi1).
struct MeasureWord {
    char16_t word;
    int tone;
};
// They are written as escapes, like the digits below: these characters are
// only ever spoken, never drawn, and the program's own faces hold just the
// characters its sources write. In order: ge4, zhi1, duo3, ben3, fen4,
// tiao2, zhang1, kuai4, ke1, wei4, ci4, shuang1.
constexpr std::array<MeasureWord, 12> kMeasureWords{{
    {u'\u4E2A', 4}, {u'\u53EA', 1}, {u'\u6735', 3}, {u'\u672C', 3}, {u'\u4EFD', 4}, {u'\u6761', 2},
    {u'\u5F20', 1}, {u'\u5757', 4}, {u'\u68F5', 1}, {u'\u4F4D', 4}, {u'\u6B21', 4}, {u'\u53CC', 1},
}};

const MeasureWord* measureWord(QChar c) {
    for (const MeasureWord& m : kMeasureWords)
        if (c == QChar(m.word))
            return &m;
    return nullptr;
}

// The words of the program's sentences that the engine reads wrongly on its
// own, and what it is handed for them: tone-numbered pinyin for the
// syllables it gets wrong, the characters for the rest. The longest word
// that stands at a place is taken. None of them is applied inside a number.
struct Word {
    const char16_t* written;
    const char* read;
};
constexpr std::array kWords{
    // The engine's 重 is zhong4 ("heavy"); 重新 is chong2 xin1.
    Word{u"重新", "chong2新"},
    // 只 is always the measure word here (几只, 每只), not zhi3 "only".
    Word{u"只", "zhi1"},
    // Counting: shu3 shu5 kan4, not shu4 ("number").
    Word{u"数数看", "shu3 shu5 看"},
    // 得了100分: de2, to get.
    Word{u"得了", "de2了"},
    // The engine reads 朵 in the neutral tone.
    Word{u"朵", "duo3"},
    // The engine reads 个 in 个位 in the neutral tone.
    Word{u"个位", "ge4位"},
    // 要求 is yao1 qiu2; the engine's 要 is yao4.
    Word{u"要求", "yao1求"},
    // 方框, 文本框: the engine's 框 is kuang1.
    Word{u"框", "kuang4"},
    // 一 before a fourth tone is yi2, before the others yi4; standing
    // alone, at the end and in counting it keeps yi1.
    Word{u"一共", "yi2共"},
    Word{u"一样", "yi2样"},
    Word{u"一些", "yi4些"},
    Word{u"一位数", "yi2位数"},
    Word{u"一年级", "yi4年级"},
    Word{u"一个", "yi2个"},
};

// ling2 yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3.
const QString kDigits = QStringLiteral("\u96F6\u4E00\u4E8C\u4E09\u56DB\u4E94\u516D\u4E03\u516B\u4E5D");
// shi2, bai3, qian1, wan4.
constexpr char16_t kTen = u'\u5341', kHundred = u'\u767E', kThousand = u'\u5343', kTenThousand = u'\u4E07';

bool isLatin(QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; }

// Appends `text` to `out`, with a blank where a syllable in pinyin would
// otherwise touch another (the engine would read the two as one word).
void append(QString& out, const QString& text) {
    if (!text.isEmpty() && !out.isEmpty() && isLatin(out.back()) && isLatin(text.front()))
        out += QLatin1Char(' ');
    out += text;
}

// 一 before the hundreds and the thousands is yi4.
QString digitBefore(int digit, QChar unit) {
    return digit == 1 ? QStringLiteral("yi4") + unit : kDigits[digit] + QString(unit);
}

// 1 to 9999 as read in class: ling2 for the gaps inside (1005 yi4 qian1 ling2
// wu3), yi1 shi2 after a higher place (110 yi4 bai3 yi1 shi2), but shi2 alone
// for 10 to 19 standing alone.
QString belowTenThousand(int n) {
    const int thousands = n / 1000, hundreds = n / 100 % 10, tens = n / 10 % 10, ones = n % 10;
    QString out;
    bool gap = false;
    if (thousands)
        out += digitBefore(thousands, kThousand);
    if (hundreds) {
        out += digitBefore(hundreds, kHundred);
    } else if (thousands) {
        gap = true;
    }
    if (tens) {
        if (gap)
            out += kDigits[0];
        gap = false;
        if (tens > 1 || !out.isEmpty())
            out += kDigits[tens];
        out += QChar(kTen);
    } else if (!out.isEmpty()) {
        gap = true;
    }
    if (ones) {
        if (gap)
            out += kDigits[0];
        out += kDigits[ones];
    }
    return out;
}

// A whole number as read in class.
QString wholeNumber(const QString& digits) {
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok);
    if (!ok || n >= 100000000) {
        // No sentence of the program holds such a number; read digit by digit.
        QString out;
        for (QChar c : digits)
            out += kDigits[c.digitValue()];
        return out;
    }
    if (n == 0)
        return kDigits.left(1);
    const int high = int(n / 10000), low = int(n % 10000);
    QString out;
    if (high) {
        out = belowTenThousand(high) + QChar(kTenThousand);
        if (low && low < 1000)
            out += kDigits[0];
    }
    // 10 to 19 after the ten thousands is yi1 shi2 ...
    if (low)
        out += high && low >= 10 && low < 20 ? kDigits[1] + belowTenThousand(low) : belowTenThousand(low);
    return out;
}

}  // namespace

QString reading(const QString& sentence) {
    QString out;
    // The last character that was not a blank: it says whether a minus takes
    // away or makes a number negative, and whether 2 counts or orders.
    QChar before;
    for (qsizetype i = 0; i < sentence.size();) {
        const QChar c = sentence[i];
        if (c.isSpace() || c == QChar(0x3000)) {
            ++i;
            continue;
        }
        const bool minus = c == QLatin1Char('-') || c == QChar(0x2212) || c == QChar(0xFF0D);
        if (minus && i + 1 < sentence.size() && sentence[i + 1].isDigit()) {
            const bool takesAway = before.isDigit() || before == QChar(u'几');
            append(out, takesAway ? QStringLiteral("减") : QStringLiteral("负"));
            before = c;
            ++i;
            continue;
        }
        if (c.isDigit()) {
            QString digits;
            qsizetype end = i;
            for (; end < sentence.size() && sentence[end].isDigit(); ++end)
                digits += QChar(u'0' + sentence[end].digitValue());
            // A decimal point between digits.
            QString fraction;
            if (end + 1 < sentence.size() && sentence[end] == QLatin1Char('.') && sentence[end + 1].isDigit()) {
                fraction = QStringLiteral("点");
                for (++end; end < sentence.size() && sentence[end].isDigit(); ++end)
                    fraction += kDigits[sentence[end].digitValue()];
            }
            const MeasureWord* counted = end < sentence.size() && fraction.isEmpty() && before != QChar(u'第')
                                             ? measureWord(sentence[end])
                                             : nullptr;
            const bool negative = out.endsWith(QStringLiteral("负"));
            QString number = wholeNumber(digits) + fraction;
            if (counted && !negative && digits.toLongLong() == 2)
                number = QStringLiteral("两");
            else if (counted && !negative && digits.toLongLong() == 1)
                number = counted->tone == 4 ? QStringLiteral("yi2") : QStringLiteral("yi4");
            append(out, number);
            before = sentence[end - 1];
            i = end;
            continue;
        }
        const Word* found = nullptr;
        qsizetype foundLength = 0;
        for (const Word& w : kWords) {
            const QString written = QString::fromUtf16(w.written);
            if (written.size() > foundLength && QStringView(sentence).mid(i).startsWith(written)) {
                found = &w;
                foundLength = written.size();
            }
        }
        if (found) {
            append(out, QString::fromUtf8(found->read));
            before = sentence[i + foundLength - 1];
            i += foundLength;
            continue;
        }
        switch (c.unicode()) {
        case u',': case u'、': case u';': case u'；': case u':': case u'：': append(out, QStringLiteral("，")); break;
        case u'!': append(out, QStringLiteral("！")); break;
        case u'?': append(out, QStringLiteral("？")); break;
        case u'.': append(out, QStringLiteral("。")); break;
        default: append(out, QString(c)); break;
        }
        before = c;
        ++i;
    }
    return out;
}

}  // namespace readaloud
