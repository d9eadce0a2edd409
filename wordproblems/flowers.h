#pragma once

#include <memory>

class Form;

// `sum` (求和): how many flowers are there in the two boxes altogether?
std::unique_ptr<Form> makeSum();
// `lack` (应用题求差): ten flowers in all; how many are still missing?
std::unique_ptr<Form> makeLack();
