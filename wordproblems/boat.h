#pragma once

#include <memory>

class Form;

// `boat`: boats sail away; how many are left?
std::unique_ptr<Form> makeBoat();
