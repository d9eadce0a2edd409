/*
 * Turns numbers into the two text forms the program shows, and typed text back into numbers; the
 * functions share no state. val takes whatever number a text begins with, while parseNumber
 * accepts only a text that is one number and nothing else.
 */
#include "questions/numtext.h"

#include <QRegularExpression>
#include <cmath>

namespace numtext {

QString plain(double value) {
    // Whole values below 1e15 go through long long, so they print with no fraction or exponent:
    // 3.0 gives "3" and -12.0 gives "-12". Larger values and fractions fall to the 'g' form.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    // Fractions are written without a leading zero (".5", "-.25"), as the
    // classic conversion does.
    QString text = QString::number(value, 'g', 15);
    // 0.5 prints as "0.5" and loses index 0 to become ".5"; -0.25 prints as "-0.25" and loses
    // index 1 to become "-.25".
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString str(double value) {
    const QString digits = plain(value);
    // Zero is not negative, so str(0) is " 0".
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

double val(const QString& text) {
    QString compact;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            compact.append(c);
    // Matching runs on the compacted text, so "1 2" reads as 12 and "12abc" as 12. A text with no
    // leading digits matches nothing and gives 0.
    static const QRegularExpression leading(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?"));
    const QRegularExpressionMatch m = leading.match(compact);
    if (!m.hasMatch())
        return 0;
    QString number = m.captured(0);
    // A D exponent is read as E: "1d3" becomes "1e3", which is 1000.
    number.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    return number.toDouble();
}

std::optional<double> parseNumber(const QString& text) {
    // Only spaces may surround the number, not tabs, and no exponent is allowed, so "1e3" gives
    // nothing here even though val reads it as 1000.
    static const QRegularExpression whole(
        QStringLiteral("^ *([+-]?(\\d+\\.?\\d*|\\.\\d+)) *$"));
    const QRegularExpressionMatch m = whole.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

}  // namespace numtext
