// The installed program as a user's session sees it: started, signalled,
// or started where there is no display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Child {
    pid_t pid = -1;
    int stderrFd = -1;
};

// Starts the program with the environment changed as given ("NAME=value"
// sets, "NAME" removes); its stderr is kept for reading.
Child Start(const std::vector<std::string>& environment)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& change : environment) {
            std::size_t equals = change.find('=');
            if (equals == std::string::npos)
                unsetenv(change.c_str());
            else
                setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
        }
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        execl(COUNTER_PROGRAM, "counter", nullptr);
        _exit(127);
    }
    close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// The exit status, or -1 when the program did not exit by itself in time
// (it is then killed), or 128+N when a signal N ended it.
int Wait(pid_t pid, std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// True once the process catches `signal`, as /proc tells.
bool Catches(pid_t pid, int signal, std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
        char line[256];
        unsigned long long caught = 0;
        while (status && std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "SigCgt: %llx", &caught) == 1)
                break;
        if (status)
            std::fclose(status);
        if (caught & (1ULL << (signal - 1)))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class EndingSignal : public ::testing::TestWithParam<int> {
protected:
    // Starts the program, sends it the signal once it catches it and
    // `settle` has passed, and returns how it ended (as Wait tells), or -2
    // when it never came as far as catching the signal.
    static int StatusAfterSignal(const std::vector<std::string>& environment, std::chrono::milliseconds settle)
    {
        Child child = Start(environment);
        EXPECT_GT(child.pid, 0);
        if (child.pid <= 0)
            return -2;
        int status = -2;
        if (Catches(child.pid, GetParam(), std::chrono::seconds(20))) {
            std::this_thread::sleep_for(settle);
            kill(child.pid, GetParam());
            status = Wait(child.pid, std::chrono::seconds(10));
        } else {
            ADD_FAILURE() << "the program never caught signal " << GetParam();
            kill(child.pid, SIGKILL);
            waitpid(child.pid, nullptr, 0);
        }
        close(child.stderrFd);
        return status;
    }
};

TEST_P(EndingSignal, ClosesTheWindowAndExitsWith0)
{
    EXPECT_EQ(StatusAfterSignal({"QT_QPA_PLATFORM=offscreen"}, std::chrono::milliseconds(200)), 0);
}

INSTANTIATE_TEST_SUITE_P(Session, EndingSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A wall clock past the year 9999 fails the start-up with a box; the
// session that ends meanwhile must not have to kill the program.
TEST_P(EndingSignal, ClosesTheStartUpErrorBoxAndExitsWith1)
{
    // File times stay real: under faked ones fontconfig takes the machine's font
    // caches for stale and writes them anew.
    EXPECT_EQ(StatusAfterSignal({"QT_QPA_PLATFORM=offscreen", "LD_PRELOAD=" FAKETIME_LIBRARY, "FAKETIME=+3000000d",
                                 "FAKETIME_DONT_FAKE_MONOTONIC=1", "NO_FAKE_STAT=1",
                                 "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"},
                                std::chrono::milliseconds(500)),
              1);
}

// An X server of its own that listens in the abstract socket namespace
// alone, with no socket file, as a sandbox may leave it.
class AbstractOnlyXServer {
public:
    explicit AbstractOnlyXServer(int display)
    {
        std::string name = ":" + std::to_string(display);
        pid_ = fork();
        if (pid_ == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", name.c_str(), "-nolisten", "tcp", "-nolisten", "unix", nullptr);
            _exit(127);
        }
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
        for (int attempt = 0; attempt < 200 && !listening_; ++attempt) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            socket.copy(address.sun_path + 1, socket.size());
            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + socket.size());
            listening_ = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
            close(fd);
            if (!listening_)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~AbstractOnlyXServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Listening() const { return listening_; }

private:
    pid_t pid_ = -1;
    bool listening_ = false;
};

// The display is found listening there, and the program runs on it.
TEST_P(EndingSignal, RunsOnALocalServerThatListensInTheAbstractNamespaceOnly)
{
    const int display = 8000 + getpid() % 1000;
    AbstractOnlyXServer server(display);
    ASSERT_TRUE(server.Listening());
    EXPECT_EQ(StatusAfterSignal({"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY=:" + std::to_string(display)},
                                std::chrono::milliseconds(200)),
              0);
}

std::string RuntimePath(const std::string& name)
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    return std::string(folder ? folder : "/tmp") + "/" + name;
}

// A socket file with no compositor behind it: what a crashed one leaves.
std::string DeadWaylandSocket()
{
    std::string name = "dead-wayland-" + std::to_string(getpid());
    std::string path = RuntimePath(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    unlink(path.c_str());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    close(fd);
    return name;
}

// An X server that listens and hangs up on every client, in the abstract
// socket namespace, so that no file is left behind.
class RefusingXServer {
public:
    explicit RefusingXServer(int display)
    {
        std::string name = "/tmp/.X11-unix/X" + std::to_string(display);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.copy(address.sun_path + 1, name.size());
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), length), 0) << name;
        EXPECT_EQ(listen(fd_, 4), 0);
        thread_ = std::thread([this] {
            int client;
            while ((client = accept(fd_, nullptr, nullptr)) >= 0)
                close(client);
        });
    }
    ~RefusingXServer()
    {
        shutdown(fd_, SHUT_RDWR);
        thread_.join();
        close(fd_);
    }

private:
    int fd_ = -1;
    std::thread thread_;
};

TEST(NoDisplay, SaysSoInOneLineAndExitsWith1)
{
    const std::string dead = DeadWaylandSocket();
    const int refusing = 7000 + getpid() % 1000;
    RefusingXServer server(refusing);
    struct Case {
        std::vector<std::string> environment;
        std::string says;
    };
    const Case cases[] = {
        {{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"},
         "counter: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n"},
        {{"QT_QPA_PLATFORM", "DISPLAY=:9876", "WAYLAND_DISPLAY"},
         "counter: cannot open the display named by DISPLAY (:9876)\n"},
        // Found listening, then refused by the server.
        {{"QT_QPA_PLATFORM", "DISPLAY=:" + std::to_string(refusing), "WAYLAND_DISPLAY"},
         "counter: cannot open the display named by DISPLAY (:" + std::to_string(refusing) + ")\n"},
        {{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY=no-such-socket"},
         "counter: cannot open the display named by WAYLAND_DISPLAY (no-such-socket)\n"},
        {{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY=" + dead},
         "counter: cannot open the display named by WAYLAND_DISPLAY (" + dead + ")\n"},
    };
    for (const Case& c : cases) {
        Child child = Start(c.environment);
        ASSERT_GT(child.pid, 0);
        std::string said = ReadAll(child.stderrFd);
        EXPECT_EQ(Wait(child.pid, std::chrono::seconds(10)), 1);
        EXPECT_EQ(said, c.says);
    }
    unlink(RuntimePath(dead).c_str());
}

}
