#pragma once

#include "sandbox/GameServer/Race.h"

#include <string>

namespace Sandbox {

/// The command line's options of the ladder race. `TakesValue` and `IsFlag` tell which names are the race's.
struct RaceArguments
{
    static bool TakesValue(const std::string& name);
    static bool IsFlag(const std::string& name);
    /// Sets the flag of that name.
    static void SetFlag(const std::string& name, RaceOptions& race);
    /// False with a message in `error` when the value does not fit the option.
    static bool Read(const std::string& name, const std::string& value, RaceOptions& race, std::string& error);

    static const char* const Usage;
};

} // namespace Sandbox
