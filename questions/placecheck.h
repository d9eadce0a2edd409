#pragma once

#include <QString>

#include "questions/filecheck.h"

namespace questionfiles {

// Which window reads a file of this kind, and whether the program reads the
// file at `path`: where a teacher's copy must lie, and which of several
// files whose names differ only in letter case wins. A file the program
// passes over for another is a problem; the rest are notes.
void checkPlace(File kind, const QString& path, Report& report);

}  // namespace questionfiles
