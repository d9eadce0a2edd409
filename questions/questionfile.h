#pragma once

#include <QString>
#include <optional>

// The three question files the program reads, by kind and name.
namespace questionfiles {

enum class File { Paixu, Findnum, Comp4 };

// "paixu.txt", "findnum.txt" or "comp4.txt".
QString fileName(File kind);
// How many fields make one record.
int fieldsPerRecord(File kind);
// Which file a path names, by its file name: the program's own name, or a
// name beginning with it ("paixu-class2.txt"), in any letter case.
std::optional<File> kindOfFile(const QString& path);

// The five numbers of a sorting question.
inline constexpr int kSortedNumbers = 5;

}  // namespace questionfiles
