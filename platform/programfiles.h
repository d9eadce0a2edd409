#pragma once

#include <QString>

// Where the program's own files are read from: the chime, the animations and
// the question files, by their file name.
namespace programfiles {

// The full path to read the file `name` from.
QString path(const QString& name);

}  // namespace programfiles
