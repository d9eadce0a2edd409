#include "exercise/registry.h"

#include "drills/math.h"
#include "platform/form.h"
#include "platform/formmanager.h"
#include "shell/menus.h"

namespace {

constexpr ExerciseEntry kExercises[] = {
    {"math", &makeMath},
};

}  // namespace

std::span<const ExerciseEntry> exercises() { return kExercises; }

void addAllWindows(FormManager& forms) {
    addMenus(forms);
    for (const ExerciseEntry& e : kExercises)
        forms.add(e.name, e.make);
}
