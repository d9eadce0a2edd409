/*
 * Holds the table of exercise windows by name and registers each one, after the menus, with the
 * form manager through its factory function.
 */
#include "exercise/registry.h"

#include "drills/fruitgroups.h"
#include "drills/math.h"
#include "drills/timestables.h"
#include "drills/sharingwindows.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "shell/menus.h"

namespace {

constexpr ExerciseEntry kExercises[] = {
    {"math", &makeMath},
    {"multiply", &makeMultiply},
    {"chufa", &makeChufa},
    {"multiply2", &makeMultiply2},
    {"devide2", &makeDevide2},
    {"divide1", &makeDivide1},
    {"divide3", &makeDivide3},
};

}  // namespace

std::span<const ExerciseEntry> exercises() { return kExercises; }

void addAllWindows(FormManager& forms) {
    // The menus are added first, then each exercise in table order.
    addMenus(forms);
    for (const ExerciseEntry& e : kExercises)
        forms.add(e.name, e.make);
}
