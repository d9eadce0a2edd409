#pragma once

#include <memory>

class Form;

// The four-operations drill `math`.
std::unique_ptr<Form> makeMath();
