// Where a desktop toolkit's display server listens: the name of a local X
// display's socket, and whether a server answers on a socket.
#include "platforms/posix/display_sockets.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

TEST(LocalX11Socket, NamesTheDisplaysSocketWithoutItsScreen)
{
    struct Case {
        const char* display;
        std::optional<std::string> socket;
    };
    const Case cases[] = {
        {":0", "/tmp/.X11-unix/X0"},     {":12", "/tmp/.X11-unix/X12"},    {":0.1", "/tmp/.X11-unix/X0"},
        {":10.0", "/tmp/.X11-unix/X10"}, {"unix:7", "/tmp/.X11-unix/X7"},  {"unix:3.0", "/tmp/.X11-unix/X3"},
        {"host:0", std::nullopt},        {"localhost:10.0", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::posix::LocalX11Socket(c.display), c.socket) << c.display;
}

// A socket bound to `path` (in the abstract namespace when asked), and
// listening when asked; closed when this goes.
class Socket {
public:
    Socket(const std::string& path, bool abstract, bool listening)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::size_t offset = abstract ? 1 : 0;
        path.copy(address.sun_path + offset, sizeof address.sun_path - 1);
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
        EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), length), 0) << path;
        if (listening) {
            EXPECT_EQ(listen(fd_, 1), 0) << path;
        }
    }
    ~Socket() { close(fd_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

private:
    int fd_ = -1;
};

class DisplaySockets : public ::testing::Test {
protected:
    DisplaySockets()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "display-sockets-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        for (const char* name : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            if (const char* value = std::getenv(name))
                saved_.emplace_back(name, value);
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    ~DisplaySockets() override
    {
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("XDG_RUNTIME_DIR");
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }
    std::string In(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

// Only a server that listens counts: a socket file that a dead one left,
// or none, does not.
TEST_F(DisplaySockets, ListeningMeansAServerAnswers)
{
    ASSERT_FALSE(folder_.empty());
    Socket live(In("live"), false, true);
    Socket dead(In("dead"), false, false);
    std::string abstractName = In("abstract");
    Socket abstract(abstractName, true, true);
    // The longest either kind can be: all of sun_path but the path's
    // terminator or the abstract name's leading NUL.
    std::string longest = In("");
    longest += std::string(sizeof(sockaddr_un::sun_path) - 1 - longest.size(), 'x');
    Socket longestPath(longest, false, true);
    Socket longestAbstract(longest, true, true);
    struct Case {
        std::string path;
        bool abstract;
        bool listening;
    };
    const Case cases[] = {
        {In("live"), false, true},
        {In("dead"), false, false},
        {In("none"), false, false},
        {abstractName, true, true},
        {abstractName, false, false},  // no such file
        {In("live"), true, false},  // no such abstract name
        {longest, false, true},
        {longest, true, true},
        {In(std::string(200, 'x')), false, false},
        {std::string(sizeof(sockaddr_un::sun_path), 'x'), true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::posix::Listening(c.path, c.abstract), c.listening) << c.path << (c.abstract ? " (abstract)" : "");
}

// WAYLAND_DISPLAY names a socket in XDG_RUNTIME_DIR, or one anywhere by
// its absolute path.
TEST_F(DisplaySockets, WaylandListeningWhereTheDisplayNamesIt)
{
    ASSERT_FALSE(folder_.empty());
    Socket live(In("wayland-live"), false, true);
    Socket dead(In("wayland-dead"), false, false);
    struct Case {
        std::optional<std::string> display;
        bool listening;
    };
    const Case cases[] = {
        {std::nullopt, false},   {"", false},
        {"wayland-live", true},  {In("wayland-live"), true},
        {"wayland-dead", false}, {"wayland-none", false},
    };
    for (const Case& c : cases) {
        if (c.display)
            setenv("WAYLAND_DISPLAY", c.display->c_str(), 1);
        else
            unsetenv("WAYLAND_DISPLAY");
        EXPECT_EQ(fw::posix::WaylandListening(), c.listening) << c.display.value_or("(unset)");
    }
}

}
