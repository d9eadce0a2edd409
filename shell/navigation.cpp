#include "shell/navigation.h"

namespace {

using A = MenuLink::Action;

constexpr MenuLink kLinks[] = {
    {"mathmain", "Command1", "加减乘除", A::Open, "formula"},
    {"mathmain", "Command2", "比较大小", A::Open, "comp"},
    {"mathmain", "Command14", "找数", A::Open, "foundnum"},
    {"mathmain", "Command12", "数的概念", A::Open, "number"},
    {"mathmain", "Command5", "乘除概念", A::Open, "chengchu"},
    {"mathmain", "Command3", "统计", A::Open, "chart"},
    {"mathmain", "Command11", "一共多少", A::Open, "sum1"},
    {"mathmain", "Command4", "算盘", A::Open, "abacus"},
    {"mathmain", "Command13", "多与少", A::Open, "compare2"},
    {"mathmain", "Command9", "剩多少", A::Open, "surplus"},
    {"mathmain", "Command6", "找规律", A::Open, "rule1"},
    {"mathmain", "Command7", "退出", A::End, nullptr},

    {"formula", "Command1", "加减乘除", A::Open, "math"},
    {"formula", "Command2", "乘法口诀", A::Open, "multiply"},
    {"formula", "Command3", "除法口诀", A::Open, "chufa"},
    {"formula", "Command6", "退出", A::Back, "mathmain"},

    {"comp", "Command1", "2个数比较", A::Open, "compare"},
    {"comp", "Command2", "3个数比较", A::Open, "comp3"},
    {"comp", "Command3", "多个数排序", A::Open, "paixu"},
    {"comp", "Command4", "退出", A::Back, "mathmain"},

    {"compare2", "Command1", "哪个多", A::Open, "contrast"},
    {"compare2", "Command2", "哪个少", A::Open, "comp5"},
    {"compare2", "Command3", "多一些", A::Open, "comp6"},
    {"compare2", "Command4", "退出", A::Back, "mathmain"},

    {"number", "Command1", "数青蛙", A::Open, "countnum"},
    {"number", "Command2", "数鸭子", A::Open, "count2"},
    {"number", "Command3", "两位数", A::Open, "digit2"},
    {"number", "Command4", "退出", A::Back, "mathmain"},

    {"rule1", "Command1", "找规律", A::Open, "rule"},
    {"rule1", "Command2", "门牌号", A::Open, "rule2"},
    {"rule1", "Command3", "相邻数", A::Open, "neighbour"},
    {"rule1", "Command4", "填数", A::Open, "tianshu"},
    {"rule1", "Command5", "退出", A::Back, "mathmain"},

    {"surplus", "Command1", "剩几只船", A::Open, "boat"},
    {"surplus", "Command2", "剩多少", A::Open, "remain"},
    {"surplus", "Command3", "差多少", A::Open, "lack"},
    {"surplus", "Command5", "剩几本书", A::Open, "book"},
    {"surplus", "Command4", "退出", A::Back, "mathmain"},

    {"sum1", "Command1", "一共几朵花", A::Open, "sum"},
    {"sum1", "Command2", "现有几只鸭", A::Open, "count3"},
    {"sum1", "Command3", "退出", A::Back, "mathmain"},

    {"chengchu", "Command1", "分苹果", A::Open, "divide1"},
    {"chengchu", "Command2", "列算式", A::Open, "multiply2"},
    {"chengchu", "Command3", "分水果", A::Open, "devide2"},
    {"chengchu", "Command4", "分萝卜", A::Open, "divide3"},
    {"chengchu", "Command5", "退出", A::Back, "mathmain"},

    {"foundnum", "Command1", "翻牌", A::Open, "comp4"},
    {"foundnum", "Command2", "涂色", A::Open, "findnum"},
    {"foundnum", "Command3", "退出", A::Back, "mathmain"},
};

constexpr OnExit H = OnExit::Hide, U = OnExit::Unload;

// Sub-menus lead back to the main menu; exercises to the menu that opened
// them. Hidden windows keep their state between visits, unloaded ones lose it.
constexpr WayBackLink kWayBack[] = {
    {"formula", H, "mathmain"},  {"comp", H, "mathmain"},      {"compare2", H, "mathmain"},
    {"number", H, "mathmain"},   {"rule1", H, "mathmain"},     {"surplus", H, "mathmain"},
    {"sum1", U, "mathmain"},     {"chengchu", H, "mathmain"},  {"foundnum", H, "mathmain"},

    {"math", H, "formula"},      {"multiply", U, "formula"},   {"chufa", U, "formula"},
    {"multiply2", U, "chengchu"}, {"devide2", U, "chengchu"},  {"divide1", H, "chengchu"},
    {"divide3", U, "chengchu"},
    {"countnum", U, "number"},   {"count2", H, "number"},      {"digit2", U, "number"},
    {"abacus", H, "mathmain"},   {"neighbour", H, "rule1"},    {"tianshu", U, "rule1"},
    {"rule2", U, "rule1"},       {"rule", U, "rule1"},
    {"compare", U, "comp"},      {"comp3", U, "comp"},         {"paixu", U, "comp"},
    {"contrast", U, "compare2"}, {"comp5", U, "compare2"},     {"comp6", U, "compare2"},
    {"findnum", U, "foundnum"},  {"comp4", U, "foundnum"},
    {"sum", U, "sum1"},          {"lack", U, "surplus"},       {"remain", U, "surplus"},
    {"boat", H, "surplus"},      {"book", U, "surplus"},       {"count3", H, "sum1"},
    {"chart", H, "mathmain"},
};

}  // namespace

std::span<const MenuLink> menuLinks() { return kLinks; }
std::span<const WayBackLink> wayBackLinks() { return kWayBack; }
