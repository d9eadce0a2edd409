#pragma once

#include <QFont>

// The faces the layouts name, and how they map onto the fonts the program
// finds on the machine.
struct FontSpec {
    const char* face = nullptr;  // nullptr: the control's default font
    double size = 8.25;          // points
    bool bold = true;
};

namespace fonts {

// The font of every control, form and drawing surface that names none: the
// plain sans face at 9 points.
inline constexpr FontSpec kDefault{nullptr, 9, false};

// Points at the design size are turned into pixels at 96 dots per inch.
inline constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Makes "华文中宋", "宋体", "黑体" and "MS Sans Serif" resolve to the Simplified
// Chinese faces; without this fontconfig hands Chinese text to the Japanese
// variant. Call once at start, before any window is made.
void install();

// The Chinese faces the windows' texts are set in.
QStringList chineseFamilies();
// Whether `f` is set in one of the Chinese faces first.
bool isChinese(const QFont& f);

// The families a layout's face is drawn in, first found first: a bold face
// is drawn in the program's own cut-down face where it has the character.
QStringList families(const char* face, bool bold);
// `f` made bold, in the program's own faces where they have the character.
QFont bold(QFont f);

// The font for a layout's face at the given window scale.
QFont font(const FontSpec& wanted, double scale);

// Tells the user on the console and in a message box which package to
// install when none of the Chinese faces the windows are set in is among the
// installed font `families`. The program goes on either way.
void reportMissing(const QStringList& families);

}  // namespace fonts
