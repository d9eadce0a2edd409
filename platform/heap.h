#pragma once

// How the program's heap is kept. Call setUpHeap() first thing in main(),
// before any thread starts: a thread that has taken memory once keeps to the
// heap it took it from.
void setUpHeap();

// Hands the pages of the heap's free memory back to the system. The heap
// keeps what windows free for the next window to take; a few windows on,
// that leaves megabytes in holes no window fits. Called while a menu waits
// for the child, before it makes its windows ahead.
void giveBackFreeMemory();
