#pragma once

#include <memory>
#include <span>

class Form;
class FormManager;

// The exercise windows of the program, by name.
struct ExerciseEntry {
    const char* name;
    std::unique_ptr<Form> (*make)();
};

std::span<const ExerciseEntry> exercises();

// Adds every window of the program: the menus and the exercises.
void addAllWindows(FormManager& forms);
