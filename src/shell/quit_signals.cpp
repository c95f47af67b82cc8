#include "shell/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

#include "shell/main_window.h"

namespace gusherton {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kQuitSignalCount = 3;

// The handling each signal had before, put back when the object goes.
struct sigaction previous[kQuitSignalCount];
bool replaced[kQuitSignalCount];

// The pipe's writing end, for the handler. -1 while no QuitSignals is installed.
volatile sig_atomic_t writeFd = -1;

// Async-signal-safe: one write(2), errno kept for the code the signal interrupted.
extern "C" void OnQuitSignal(int signalNumber) {
    const int saved = errno;
    const int fd = writeFd;
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds a signal that will be read, so a lost byte loses nothing.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    if (writeFd >= 0) return;  // another one is installed
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readFd_ = fds[0];
    writeFd = fds[1];
    notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadSignals(); });
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = true;
    for (int i = 0; i < kQuitSignalCount; ++i) {
        replaced[i] = false;
        if (::sigaction(kQuitSignals[i], nullptr, &previous[i]) != 0) {
            installed_ = false;
            continue;
        }
        if (previous[i].sa_handler == SIG_IGN) continue;
        if (::sigaction(kQuitSignals[i], &action, nullptr) == 0) replaced[i] = true;
        else installed_ = false;
    }
}

QuitSignals::~QuitSignals() {
    if (readFd_ < 0) return;
    for (int i = 0; i < kQuitSignalCount; ++i) {
        if (replaced[i]) ::sigaction(kQuitSignals[i], &previous[i], nullptr);
    }
    const int fd = writeFd;
    writeFd = -1;
    ::close(fd);
    delete notifier_;
    ::close(readFd_);
}

void QuitSignals::ReadSignals() {
    unsigned char bytes[16];
    int first = 0;
    for (;;) {
        const ssize_t got = ::read(readFd_, bytes, sizeof bytes);
        if (got > 0) {
            if (first == 0) first = bytes[0];
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;  // empty (EAGAIN) or closed
    }
    if (first != 0 && onSignal_) onSignal_(first);
}

std::unique_ptr<QuitSignals> EndOnQuitSignals(MainWindow& window) {
    return std::make_unique<QuitSignals>([&window](int) { window.EndProgramAtOnce(); });
}

}  // namespace gusherton
