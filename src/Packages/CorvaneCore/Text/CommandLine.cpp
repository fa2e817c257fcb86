#include "Packages/CorvaneCore/Text/CommandLine.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Runtime/Exception.h"
#include "Runtime/Strings.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <vector>

extern char** environ;

namespace Corvane::Core {

namespace {

std::vector<std::string> SplitArguments(std::string_view arguments)
{
    std::vector<std::string> split;
    std::string current;
    bool quoted = false;
    bool any = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const char c = arguments[index];
        if (c == '\\' && index + 1 < arguments.size() && arguments[index + 1] == '"') {
            current += '"';
            any = true;
            ++index;
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any)
                split.push_back(std::exchange(current, {}));
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any)
        split.push_back(current);
    return split;
}

/// Both outputs to their end, read together so that neither pipe can fill up and stall the program.
void ReadBoth(int out, int err, std::string& stdOut, std::string& stdErr)
{
    std::array<pollfd, 2> pipes{pollfd{out, POLLIN, 0}, pollfd{err, POLLIN, 0}};
    std::array<std::string*, 2> targets{&stdOut, &stdErr};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(pipes.data(), pipes.size(), -1) < 0)
            throw IoException("Cannot read the program's output");
        for (std::size_t index = 0; index < pipes.size(); ++index) {
            if (pipes[index].fd < 0 || pipes[index].revents == 0)
                continue;
            const ssize_t read = ::read(pipes[index].fd, buffer, sizeof buffer);
            if (read > 0) {
                targets[index]->append(buffer, static_cast<std::size_t>(read));
            } else {
                close(pipes[index].fd);
                pipes[index].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

CommandLineResults CommandLine::RunSpecific(const std::string& command, const std::string& arguments, bool)
{
    if (!Preconditions::False(arguments.size() > kMaxCommandLine, "Command line argument string is too long!"))
        return CommandLineResults(
            std::make_exception_ptr(ArgumentException("Command line argument string is too long!")));
    try {
        std::vector<std::string> argv = SplitArguments(arguments);
        argv.insert(argv.begin(), command);
        std::vector<char*> pointers;
        for (std::string& argument : argv)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        std::array<int, 2> out{};
        std::array<int, 2> err{};
        if (pipe(out.data()) != 0 || pipe(err.data()) != 0)
            throw IoException("Cannot make pipes for " + command);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, command.c_str(), &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(err[1]);
        if (spawned != 0) {
            close(out[0]);
            close(err[0]);
            throw IoException("Cannot start " + command);
        }
        std::string stdOut;
        std::string stdErr;
        ReadBoth(out[0], err[0], stdOut, stdErr);
        int status = 0;
        waitpid(child, &status, 0);
        const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

        std::string combined;
        for (const std::string* output : {&stdOut, &stdErr}) {
            const std::string trimmed = TrimEnd(*output, "\r\n");
            if (!trimmed.empty())
                combined += trimmed + "\n";
        }
        return CommandLineResults(exitCode, std::move(stdOut), std::move(stdErr), std::move(combined));
    } catch (...) {
        return CommandLineResults(std::current_exception());
    }
}

CommandLineResults CommandLine::RunAndThrowOnError(const std::string& command, const std::string& arguments)
{
    CommandLineResults results = Run(command, arguments);
    if (results.Exception)
        std::rethrow_exception(results.Exception);
    if (results.ExitCode != 0)
        throw Exception(results.CombinedOutput);
    return results;
}

} // namespace Corvane::Core
