#pragma once

#include <memory>

class Form;

// The windows of numbers and patterns.
std::unique_ptr<Form> makeCountnum();   // 数青蛙: count 1 to 40 frogs
std::unique_ptr<Form> makeCount2();     // 数鸭子: count 1 to 10 ducks on the river
std::unique_ptr<Form> makeDigit2();     // 两位数: tens and ones
std::unique_ptr<Form> makeAbacus();     // 算盘: read a two-rod abacus
std::unique_ptr<Form> makeNeighbour();  // 相邻数: the numbers before and after
std::unique_ptr<Form> makeTianshu();    // 填数: continue a run counting by one
std::unique_ptr<Form> makeRule2();      // 门牌号: continue the house numbers
std::unique_ptr<Form> makeRule();       // 找规律: rows of fruit growing by a step
