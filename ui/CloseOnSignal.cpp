#include "ui/CloseOnSignal.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = 3;

// The socket pair of the instance in force: the handler writes, the event
// loop reads. The write end is -1 while no instance exists.
int sockets[2] = {-1, -1};
volatile sig_atomic_t writeEnd = -1;
struct sigaction previous[kSignalCount];

// Only async-signal-safe calls: the signal number goes down the socket and
// the event loop does the rest.
extern "C" void OnSignal(int number) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    if (writeEnd >= 0) {
        // A full socket already holds a signal to act on.
        const ssize_t written = ::write(writeEnd, &byte, 1);
        (void)written;
    }
    errno = savedErrno;
}

} // namespace

CloseOnSignal::CloseOnSignal(QObject* parent) : QObject(parent) {
    if (writeEnd >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets) != 0)
        return; // the signals keep their effect
    writeEnd = sockets[1];
    notifier_ = std::make_unique<QSocketNotifier>(sockets[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &CloseOnSignal::onSignal);

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The first signal of a kind is ours; the next one has its default effect.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &action, &previous[i]);
}

CloseOnSignal::~CloseOnSignal() {
    if (!notifier_)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &previous[i], nullptr);
    writeEnd = -1;
    notifier_.reset();
    ::close(sockets[0]);
    ::close(sockets[1]);
    sockets[0] = sockets[1] = -1;
}

void CloseOnSignal::onSignal() {
    unsigned char byte = 0;
    int last = 0;
    while (::read(sockets[0], &byte, 1) == 1)
        last = byte;
    if (last == 0)
        return;
    received_ = true;
    // Modal boxes first, then every visible window, as at logout.
    QApplication::closeAllWindows();
    emit closed(last);
}

#else

CloseOnSignal::CloseOnSignal(QObject* parent) : QObject(parent) {}
CloseOnSignal::~CloseOnSignal() = default;
void CloseOnSignal::onSignal() {}

#endif
