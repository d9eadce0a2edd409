#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Sets up what every window relies on: the fonts, the look of the controls
// and the program's icon. Call once, after the application object is made.
void setUpApplication();

// Why no window can be shown, in one line for the console; empty when one
// can: a display is there and answers, or a platform without one was chosen
// (as tests and tools choose the offscreen one). Call before the application
// object is made, which would abort the program on a display it cannot reach.
QString displayProblem();

// Tells the user on the console and in a message box which package to
// install when none of the Chinese faces the windows are set in is among the
// installed font `families`. The program goes on either way.
void reportMissingFonts(const QStringList& families);

// Hands the pages of the heap's free memory back to the system. The heap
// keeps what windows free for the next window to take; a few windows on,
// that leaves megabytes in holes no window fits. Called while a menu waits
// for the child, before it makes its windows ahead.
void giveBackFreeMemory();

// Has the system's requests to end the program (SIGTERM, as a desktop sends
// at log-out, SIGINT, SIGHUP) call `quit` from the event loop.
void quitOnTerminationSignals(std::function<void()> quit);
