/*
 * Turns a printed arithmetic question into the words read aloud for it, and adds "？" to unfinished
 * asking sentences. `words` walks the text once, remembering whether a value came last so a minus
 * sign can be read as "减" or "负".
 */
#include "exercise/spokenwords.h"

namespace readaloud {

QString words(const QString& printed) {
    QString out;
    // Whether what came before is a number or a box: then a minus takes away.
    bool afterValue = false;
    for (qsizetype i = 0; i < printed.size(); ++i) {
        const QChar c = printed[i];
        // Blanks are dropped without touching `afterValue`, so "5 - 3" still reads "5减3".
        if (c == QLatin1Char(' ') || c == QChar(0x3000))
            continue;
        if (c.isDigit()) {
            out += c;
            afterValue = true;
            continue;
        }
        if (c == QLatin1Char('+')) {
            out += QStringLiteral("加");
        } else if (c == QLatin1Char('-') || c == QChar(0x2212)) {
            // "5-3" gives "5减3", but a leading "-3" gives "负3".
            out += afterValue ? QStringLiteral("减") : QStringLiteral("负");
        } else if (c == QLatin1Char('X') || c == QLatin1Char('x') || c == QChar(0x00D7) || c == QLatin1Char('*')) {
            out += QStringLiteral("乘");
        } else if (c == QChar(0x00F7) || c == QLatin1Char('/')) {
            out += QStringLiteral("除以");
        } else if (c == QLatin1Char('=')) {
            out += QStringLiteral("等于");
        } else {
            out += c;
            // Any other character is kept as it is; only "几" counts as a value, so "几-2" reads
            // "几减2".
            afterValue = c == QStringLiteral("几").front();
            continue;
        }
        afterValue = false;
    }
    return out;
}

QString asQuestion(const QString& sentence) {
    static const QString endings = QStringLiteral("？?。！!");
    if (sentence.isEmpty() || endings.contains(sentence.back()))
        return sentence;
    // A sentence without "几" or "多少" is returned unchanged.
    if (sentence.contains(QStringLiteral("几")) || sentence.contains(QStringLiteral("多少")))
        return sentence + QStringLiteral("？");
    return sentence;
}

}  // namespace readaloud
