#pragma once

#include <QString>
#include <utility>
#include <vector>

// The runs of blanks in a label's text, each as its start and length: where
// a box or a sign stands in the text.
inline std::vector<std::pair<qsizetype, qsizetype>> blankRuns(const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && text[j] == QLatin1Char(' '))
            ++j;
        runs.emplace_back(i, j - i);
        i = j;
    }
    return runs;
}
