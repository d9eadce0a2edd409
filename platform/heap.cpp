#include "platform/heap.h"

#include <malloc.h>

namespace {

// The most memory the C library lets the heap serve a single block from.
constexpr int kKeptForWindows = 32 * 1024 * 1024;

}  // namespace

void setUpHeap() {
    // A window's pixels take memory of the size of the window. Kept by the
    // program when the window goes, that memory serves the next window as it
    // is; handed back to the system and asked for again, every page of it
    // would be cleared by the system first, on the program's own thread, at
    // the moment the next window is shown.
    mallopt(M_MMAP_THRESHOLD, kKeptForWindows);
    mallopt(M_TRIM_THRESHOLD, kKeptForWindows);
    // One heap for every thread. The workers that paint pictures ahead take
    // large scratch memory while they paint; each in a heap of its own, that
    // memory would stay with the worker, idle, beside what the program's
    // thread keeps for its windows, instead of serving the next window.
    mallopt(M_ARENA_MAX, 1);
}

void giveBackFreeMemory() { malloc_trim(0); }
