#pragma once

#include <QString>

namespace readaloud {

// The text handed to the speech engine for `sentence`, a sentence as the
// program prints or says it ("第2题对了，你真棒！", "原来有9只船，开走了2只船，
// 还剩几只船？"), so that the engine reads it as a first-year teacher does.
// The engine reads each character one fixed way whatever the word around
// it, has no tone changes of 一 and 不, and its own number reader drops
// parts of numbers; so the reading
// - writes every number out in characters, as a teacher reads it in class:
//   ling2 inside a number (103 yi4 bai3 ling2 san1, 1005 yi4 qian1 ling2
//   wu3), yi1 shi2 after a hundred (117 yi4 bai3 yi1 shi2 qi1), the
//   hundreds and thousands of 1 with yi4, those of 2 as er4 (the reading of
//   numbers taught in class), liang3 for a bare 2 before a measure word (2个
//   liang3 ge4, but 第2题 di4 er4 ti2 and 12个 shi2 er4 ge4), and fu4 for a
//   minus sign before a number;
// - writes the program's own words that the engine gets wrong in the
//   tone-numbered pinyin its Mandarin voice reads (重新 chong2新, the
//   measure word 只 zhi1, 一共 yi2共, ...), with a blank between two such
//   syllables, since a syllable written against another runs into it;
// - makes every pause a full-width "，" (the engine does not stop at an
//   ASCII comma) and every ending a full-width one.
// No digit is left in it: pinyin written right after a digit is spelled out
// as letters.
QString reading(const QString& sentence);

}  // namespace readaloud
