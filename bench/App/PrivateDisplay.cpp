/*
 * Starts Xvfb and learns its display through a pipe: the server inherits the write end, picks a
 * number and writes it there. The constructor returns only once that number is read, and the
 * destructor stops the server and reaps it.
 */
#include "PrivateDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace Bench {
namespace {

/// How long the server may take to say its display number.
constexpr int StartMilliseconds = 10'000;

} // namespace

PrivateDisplay::PrivateDisplay()
{
    int said[2];
    if (pipe(said) != 0)
        throw std::runtime_error("no pipe for the X server");
    // The server must inherit only the write end, whose number it is told.
    fcntl(said[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(said[1]);
    std::vector<std::string> arguments{"Xvfb", "-displayfd", fd, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&_server, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, a server that died early would never show as an end of file below.
    close(said[1]);
    if (spawned != 0) {
        close(said[0]);
        throw std::runtime_error("Xvfb could not be started");
    }
    // The server writes its display number and a line end once it accepts clients.
    std::string number;
    pollfd waiting{.fd = said[0], .events = POLLIN, .revents = 0};
    char c = 0;
    // The limit applies to each byte, not the whole line. "99" and a line end give ":99"; silence
    // or an early exit leaves `number` empty.
    while (poll(&waiting, 1, StartMilliseconds) > 0 && read(said[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(said[0]);
    if (number.empty()) {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
        throw std::runtime_error("Xvfb did not say its display");
    }
    _name = ":" + number;
}

PrivateDisplay::~PrivateDisplay()
{
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
}

} // namespace Bench
