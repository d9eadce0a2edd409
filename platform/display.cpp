/*
 * Tells, before any window is made, whether a display platform Qt would try can be reached: it
 * returns an empty string if one can, else one line for standard error. displayProblem walks
 * platformsTried() in order. An X server is probed by xServerAnswers over its local socket or TCP,
 * and Wayland by waylandAnswers; both end in accepts(), which opens a socket, tries to connect and
 * closes it again.
 */
#include "platform/display.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>
#include <cerrno>
#include <cstddef>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Connects a stream socket to `address`, waiting at most two seconds: a
// display that answers takes a connection at once.
bool accepts(const sockaddr* address, socklen_t length) {
    // Non-blocking, so a slow connect returns EINPROGRESS and the two-second wait below bounds it.
    const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool connected = ::connect(fd, address, length) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // A pending connect ends in writability whether it succeeded or failed; SO_ERROR tells
        // which. Any other connect error counts as no answer.
        connected = ::poll(&p, 1, 2000) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                    error == 0;
    }
    ::close(fd);
    return connected;
}

bool localSocketAccepts(const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte, which the zeroed sun_path already holds.
    const qsizetype offset = abstract ? 1 : 0;
    if (path.size() + offset >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(path.begin(), path.end(), address.sun_path + offset);
    // A path is counted with its terminating zero and an abstract name without one: for
    // /tmp/.X11-unix/X0, 17 bytes, both come to offsetof plus 18 (17 + 1 zero, or 1 lead zero +
    // 17).
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return accepts(reinterpret_cast<const sockaddr*>(&address), length);
}

// DISPLAY is [protocol/][host]:number[.screen]; a local server listens on a
// socket named after its number, a remote one on TCP port 6000 + number.
bool xServerAnswers(const QString& display) {
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    bool isNumber = false;
    // The screen after the dot is ignored: 'host:10.0' gives 10, so port 6010 below.
    const int number = display.mid(colon + 1).section(QLatin1Char('.'), 0, 0).toInt(&isNumber);
    if (!isNumber || number < 0)
        return false;
    QString host = display.left(colon);
    // A protocol prefix such as 'tcp/' is dropped; 'unix/:0' leaves an empty host and goes local.
    if (const qsizetype slash = host.indexOf(QLatin1Char('/')); slash >= 0)
        host = host.mid(slash + 1);
    if (host.isEmpty() || host == QLatin1String("unix")) {
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
        return localSocketAccepts(socket, false) || localSocketAccepts(socket, true);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toLocal8Bit().constData(), QByteArray::number(6000 + number).constData(), &hints,
                      &found) != 0)
        return false;
    bool answers = false;
    // Stops at the first address that connects; each failing one can cost up to two seconds.
    for (addrinfo* a = found; a && !answers; a = a->ai_next)
        answers = accepts(a->ai_addr, a->ai_addrlen);
    ::freeaddrinfo(found);
    return answers;
}

bool waylandAnswers() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    const QString path = QDir::isAbsolutePath(name) ? name : qEnvironmentVariable("XDG_RUNTIME_DIR") + '/' + name;
    // Without a Wayland platform plugin among Qt's plugins, an answering socket is not enough.
    const bool pluginThere = !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                                  .entryList({QStringLiteral("*qwayland*")})
                                  .isEmpty();
    return pluginThere && localSocketAccepts(QFile::encodeName(path), false);
}

// The platforms Qt will try, in its order: the one asked for, else the
// desktop session's own.
QStringList platformsTried() {
    const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!asked.isEmpty()) {
        // Each ';'-separated entry may carry ':options', which are cut off: 'wayland:x;xcb' gives
        // wayland, then xcb.
        QStringList names;
        for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            names << entry.section(QLatin1Char(':'), 0, 0).trimmed();
        return names;
    }
    const QString desktop = (qEnvironmentVariable("XDG_CURRENT_DESKTOP") + qEnvironmentVariable("XDG_SESSION_DESKTOP"))
                                .toLower();
    // A Wayland session not running GNOME tries wayland, then xcb; any other session tries only
    // xcb.
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") && !desktop.contains("gnome"))
        return {QStringLiteral("wayland"), QStringLiteral("xcb")};
    return {QStringLiteral("xcb")};
}

}  // namespace

QString displayProblem() {
    const QString display = qEnvironmentVariable("DISPLAY");
    // The first platform that answers ends the search; a platform that needs no display ends it at
    // once.
    for (const QString& platform : platformsTried()) {
        if (platform == QLatin1String("xcb")) {
            if (!display.isEmpty() && xServerAnswers(display))
                return {};
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            if (waylandAnswers())
                return {};
        } else {
            // Offscreen, a frame buffer, VNC: none of them needs a display.
            return {};
        }
    }
    // DISPLAY is named when set, else WAYLAND_DISPLAY; with neither, the message says none was
    // found.
    const QString named = !display.isEmpty() ? display : qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString what = named.isEmpty() ? QStringLiteral("no display found")
                                         : QStringLiteral("cannot reach the display %1").arg(named);
    return QStringLiteral("suanyuan: %1; start it on a desktop, or set QT_QPA_PLATFORM=offscreen").arg(what);
}
