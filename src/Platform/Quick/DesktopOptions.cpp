/*
 * Reads the arguments once from left to right into a `DesktopOptions`, and throws a
 * `UsageException` at the first one that does not fit.
 */
#include "Platform/Quick/DesktopOptions.h"

namespace Platform {

DesktopOptions DesktopOptions::Parse(std::span<const std::string> arguments)
{
    DesktopOptions options;
    // Counts from 0, so the program's own name must not be among the arguments: it would be taken
    // for the link.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Steps `index` onto the value, so that the loop does not read it again: for an option at
        // 0, the value is at 1 and the loop goes on at 2.
        const auto value = [&]() -> const std::string& {
            if (index + 1 >= arguments.size() || arguments[index + 1].empty())
                throw UsageException(argument + " needs a value.\n" + Usage);
            return arguments[++index];
        };
        if (argument == "--data-dir")
            options.DataFolder = value();
        else if (argument == "--settings")
            options.SettingsOverride = value();
        else if (argument == "--developer")
            options.Developer = true;
        else if (argument.starts_with("-"))
            throw UsageException("Unknown option " + argument + ".\n" + Usage);
        else if (options.Link.empty())
            options.Link = argument;
        else
            throw UsageException("Only one link can be opened.\n" + std::string(Usage));
    }
    return options;
}

} // namespace Platform
