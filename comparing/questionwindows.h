#pragma once

#include <memory>

class Form;

// The three windows that take their questions from a question file.
std::unique_ptr<Form> makePaixu();
std::unique_ptr<Form> makeFindnum();
std::unique_ptr<Form> makeComp4();
