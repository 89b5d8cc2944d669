// The application's end on SIGTERM, SIGINT and SIGHUP, through the message loop.
#include "platform/vcl/Forms.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace {

// Read end, then write end; -1 marks the pipe as not made, which CloseOnTerminationSignals tests
// so that it sets up only once.
int gPipe[2] = {-1, -1};
int gSignal = 0;

void OnSignal(int Signal)
{
    // write may change errno, which the interrupted code could be about to test.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(Signal);
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
    errno = saved;
}

// Empties the pipe so that the notifier does not fire again for old bytes; the first signal read
// stays in gSignal.
void ReadSignals()
{
    unsigned char bytes[16];
    ssize_t n;
    while ((n = ::read(gPipe[0], bytes, sizeof bytes)) > 0)
        if (gSignal == 0)
            gSignal = bytes[0];
}

}  // namespace

void TApplication::CloseOnTerminationSignals()
{
    if (gPipe[0] >= 0 || !QCoreApplication::instance())
        return;
    // Non-blocking at both ends: ReadSignals stops at an empty pipe, and OnSignal cannot hang on a
    // full one.
    if (::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        gPipe[0] = gPipe[1] = -1;
        return;
    }
    auto* notifier =
        new QSocketNotifier(gPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [this] {
        ReadSignals();
        if (FMainForm)
            FMainForm->Close();
    });
    // The handlers go in last, once the pipe they write to exists.
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal already ignored, as under nohup, stays ignored.
        struct sigaction previous = {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

int TApplication::TerminationSignal() const { return gSignal; }
