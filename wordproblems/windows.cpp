#include "wordproblems/windows.h"

#include "platform/form.h"
#include "wordproblems/book.h"
#include "wordproblems/flowers.h"
#include "wordproblems/remain.h"

namespace {

constexpr WindowEntry kWindows[] = {
    {"sum", &makeSum},
    {"lack", &makeLack},
    {"remain", &makeRemain},
    {"book", &makeBook},
};

}  // namespace

std::span<const WindowEntry> wordProblemWindows() { return kWindows; }
