/*
 * Turns the system's requests to end the program into a call of `quit` on the event loop: the
 * signal handler only writes a byte into one end of a socket pair, and a notifier on the other end
 * drains it and calls `quit`.
 */
#include "platform/terminationsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes to [1] and the notifier reads [0]; they stay -1 until the pair is made, so a
// later call reuses the pair.
int g_signalSocket[2] = {-1, -1};

void onTerminationSignal(int) {
    // Only a write is safe here; the event loop does the rest. The handler
    // may interrupt code that is about to read errno.
    const int saved = errno;
    const char byte = 1;
    // The socket is non-blocking, so with a full buffer the write fails instead of hanging the
    // handler, and the bytes already queued still wake the loop.
    [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[1], &byte, 1);
    errno = saved;
}

void reportFailure(const char* what) {
    std::fprintf(stderr, "suanyuan: %s failed (%s); a request to end the program ends it at once\n", what,
                 std::strerror(errno));
}

}  // namespace

void quitOnTerminationSignals(std::function<void()> quit) {
    if (g_signalSocket[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalSocket) != 0) {
        reportFailure("socketpair");
        return;
    }
    auto* notifier = new QSocketNotifier(g_signalSocket[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [quit = std::move(quit)] {
        char byte;
        // Drains every queued byte, so signals that came together lead to one call of `quit`.
        while (::read(g_signalSocket[0], &byte, 1) > 0) {
        }
        quit();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Lets a system call the signal interrupts carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        if (::sigaction(signal, &action, nullptr) != 0) {
            reportFailure("sigaction");
            return;
        }
}
