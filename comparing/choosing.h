#pragma once

#include <memory>

class Form;

// The comparing windows whose answer is a choice: panels of dots, groups of
// pictures, a little more or much more.
std::unique_ptr<Form> makeCompare();   // 比较大小: which of two numbers is larger
std::unique_ptr<Form> makeComp3();     // 3个数比较大小: which of three is the largest
std::unique_ptr<Form> makeContrast();  // 比较哪个多: flowers or radishes, and how many more
std::unique_ptr<Form> makeComp5();     // 白蘑菇和黑蘑菇哪个少: which mushrooms, and how many fewer
std::unique_ptr<Form> makeComp6();     // 多一些还是多得多: a little or many more peppers
