#pragma once

#include <memory>

class Form;

// `chart`: a bar chart of four class sizes; which class has the most pupils?
std::unique_ptr<Form> makeChart();
