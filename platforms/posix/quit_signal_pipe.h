#pragma once

namespace fw::posix {

// SIGTERM, SIGINT and SIGHUP, each turned into a byte on a pipe, for an
// event loop to watch the read end of; the handlers go back to the
// default when it ends. One at a time in a process: the handler knows a
// single pipe.
class QuitSignalPipe {
public:
    QuitSignalPipe();
    ~QuitSignalPipe();
    QuitSignalPipe(const QuitSignalPipe&) = delete;
    QuitSignalPipe& operator=(const QuitSignalPipe&) = delete;

    // -1 when no pipe could be made; no handler is installed then.
    int ReadEnd() const;
    // Reads what the signals wrote so far.
    void Drain();
};

}
