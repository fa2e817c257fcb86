#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Corvane::Core {

struct CommandLineResults
{
    CommandLineResults(int exitCode, std::string stdOut, std::string stdErr, std::string combinedOutput) :
        ExitCode(exitCode), StdOut(std::move(stdOut)), StdErr(std::move(stdErr)),
        CombinedOutput(std::move(combinedOutput))
    {}
    explicit CommandLineResults(std::exception_ptr exception) : Exception(std::move(exception)) {}

    int ExitCode = 0;
    std::string StdOut;
    std::string StdErr;
    std::exception_ptr Exception;
    /// The standard output, then the standard error, each without its trailing line breaks and ended by one.
    std::string CombinedOutput;
};

/// Runs external programs for the desktop tools: the program itself, never a shell, with its outputs read to the end.
struct CommandLine
{
    static constexpr std::size_t kMaxCommandLine = 1536;

    /// `arguments` are split at blanks; double quotes keep blanks together and a backslash escapes a quote.
    static CommandLineResults RunSpecific(const std::string& command, const std::string& arguments, bool showCmdWindow);
    static CommandLineResults Run(const std::string& command, const std::string& arguments)
    {
        return RunSpecific(command, arguments, false);
    }
    /// Throws the combined output when the exit code is not 0, and the held exception when there is one.
    static CommandLineResults RunAndThrowOnError(const std::string& command, const std::string& arguments);
};

} // namespace Corvane::Core
