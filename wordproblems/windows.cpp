/*
 * Pairs each word-problem window name with its builder and hands the list out as a span.
 */
#include "wordproblems/windows.h"

#include "platform/form.h"
#include "wordproblems/book.h"
#include "wordproblems/flowers.h"
#include "wordproblems/remain.h"
#include "wordproblems/boat.h"
#include "wordproblems/chart.h"
#include "wordproblems/count3.h"

namespace {

constexpr WindowEntry kWindows[] = {
    {"sum", &makeSum},
    {"lack", &makeLack},
    {"remain", &makeRemain},
    {"book", &makeBook},
    {"boat", &makeBoat},
    {"count3", &makeCount3},
    {"chart", &makeChart},
};

}  // namespace

// The array has static storage, so the returned span never dangles.
std::span<const WindowEntry> wordProblemWindows() { return kWindows; }
