/*
 * Maps each of the three question files to its file name and fields per record, and maps a path
 * back to its kind by file name.
 */
#include "questions/questionfile.h"

#include <QFileInfo>

#include "questions/cardquestion.h"

namespace questionfiles {

QString fileName(File kind) {
    switch (kind) {
    case File::Paixu: return QStringLiteral("paixu.txt");
    case File::Findnum: return QStringLiteral("findnum.txt");
    case File::Comp4: return QStringLiteral("comp4.txt");
    }
    return {};
}

// A sorting record is its five numbers plus the order key, which makes six fields.
int fieldsPerRecord(File kind) { return kind == File::Paixu ? kSortedNumbers + 1 : cards::kCount + 1; }

std::optional<File> kindOfFile(const QString& path) {
    const QString name = QFileInfo(path).fileName().toLower();
    for (File kind : {File::Paixu, File::Findnum, File::Comp4}) {
        const QString own = fileName(kind);
        // chopped(4) drops ".txt", so "paixu-class2.txt" matches by its "paixu" prefix.
        if (name == own || name.startsWith(own.chopped(4)))
            return kind;
    }
    return std::nullopt;
}

}  // namespace questionfiles
