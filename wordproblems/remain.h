#pragma once

#include <memory>

class Form;

// `remain` (左边还剩几个红桃?): hearts moved from the left box to the right one;
// how many are left on the left?
std::unique_ptr<Form> makeRemain();
