#pragma once

#include <memory>

#include "drills/sharing.h"

class Form;

// Sharing apples into baskets.
std::unique_ptr<Form> makeDivide1();
// Sharing radishes between rabbits.
std::unique_ptr<Form> makeDivide3();
