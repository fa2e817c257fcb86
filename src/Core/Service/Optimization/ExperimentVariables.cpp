/*
 * Looks up an experiment's variables by key and reads flags from their text.
 */
#include "Core/Service/Optimization/ExperimentVariables.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core::ExperimentVariables {

std::optional<std::string> Text(const Variables& variables, std::string_view key)
{
    const std::string* value = variables.Find(key);
    // Copies the value; a variable that is present but empty gives an empty string, not none.
    return value ? std::optional(*value) : std::nullopt;
}

bool Flag(const Variables& variables, std::string_view key, bool fallback)
{
    const auto text = Text(variables, key);
    if (!text)
        return fallback;
    if (Platform::JsonDetail::SameName(*text, "true"))
        return true;
    if (Platform::JsonDetail::SameName(*text, "false"))
        return false;
    // Text such as "1" or "yes" ends here.
    return fallback;
}

} // namespace Quadrel::Core::ExperimentVariables
