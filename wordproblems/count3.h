#pragma once

#include <memory>

class Form;

// `count3`: ducks swim in to join the five on the lake; how many are there now?
std::unique_ptr<Form> makeCount3();
