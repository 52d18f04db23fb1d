/*
 * Turns termination signals into bytes on a pipe, which an event loop can watch through ReadEnd
 * and empty with Drain. The pipe is shared by the whole process, since a signal handler is given
 * no object.
 */
#include "platforms/posix/quit_signal_pipe.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace fw::posix {

namespace {

int pipeEnds[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe.
void onSignal(int)
{
    int saved = errno;
    char byte = 1;
    [[maybe_unused]] ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}

QuitSignalPipe::QuitSignalPipe()
{
    // Non-blocking, so a full pipe cannot hang the handler and Drain stops once it is empty. On
    // failure no handler is installed and ReadEnd answers -1.
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

QuitSignalPipe::~QuitSignalPipe()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    // Default handling returns before the ends are closed, so that no later signal writes to a
    // closed descriptor.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
    for (int& end : pipeEnds) {
        if (end >= 0)
            close(end);
        end = -1;
    }
}

int QuitSignalPipe::ReadEnd() const
{
    return pipeEnds[0];
}

void QuitSignalPipe::Drain()
{
    char buffer[64];
    while (read(pipeEnds[0], buffer, sizeof buffer) > 0) {
    }
}

}
