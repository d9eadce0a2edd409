#pragma once

#include <functional>

// Has the system's requests to end the program (SIGTERM, as a desktop sends
// at log-out, SIGINT, SIGHUP) call `quit` from the event loop. Where they
// cannot be caught, the program says so on standard error and the system's
// default (ending at once) stays.
void quitOnTerminationSignals(std::function<void()> quit);
