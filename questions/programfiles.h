#pragma once

#include <QString>
#include <QStringList>

// Where the program's own files are read from: the chime, the animations and
// the question files, by their file name.
namespace programfiles {

// The full path to read the file `name` from: the user's own copy in
// "suanyuan" under their data folder (~/.local/share/suanyuan) when there is
// one, so a teacher can put in their own questions, else the file in the
// program's folder, whether it exists or not. In both folders a file whose
// name differs only in letter case ("Paixu.txt", "PAIXU.TXT") is found too;
// the exact name wins over such a file.
QString path(const QString& name);

// The user's own folder of the program's files, ~/.local/share/suanyuan.
QString userFolder();

// The files in `folder` whose names are `name` in any letter case, the one
// the program reads first: the exact name, then the others in the order of
// their names. Folders of such a name are not among them.
QStringList sameNameIn(const QString& folder, const QString& name);

// The program's folder for an executable in `executableFolder`: that folder
// itself when the program's files lie beside it (a build folder), else the
// data folder the program was installed with (../share/suanyuan), else, with
// neither, the executable's folder again.
QString folderFor(const QString& executableFolder);

// The program's folder, without a closing slash: folderFor() of the running
// executable's folder, until a test sets another.
QString folder();
void setFolder(const QString& folder);

}  // namespace programfiles
