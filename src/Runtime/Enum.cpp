/*
 * Reads member names out of the comma-separated text that an `EnumTable` holds, by position or by
 * name.
 */
#include "Runtime/Enum.h"

#include "Runtime/Strings.h"

#include <algorithm>

namespace Runtime::Detail {
namespace {

// Moves `names` past the name that it returns: "Red, Blue" gives "Red" and leaves ", Blue". When
// only separators are left, it empties `names` and returns an empty view.
std::string_view TakeName(std::string_view& names)
{
    names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

} // namespace

std::string_view NameAt(std::string_view names, std::size_t index)
{
    for (; index > 0; --index)
        TakeName(names);
    return TakeName(names);
}

std::optional<std::size_t> IndexOfName(std::string_view names, std::string_view name, bool ignoreCase)
{
    for (std::size_t index = 0; !names.empty(); ++index) {
        const std::string_view member = TakeName(names);
        // Trailing separators yield an empty member, which must not match an empty `name`.
        if (!member.empty() && (ignoreCase ? EqualsIgnoreCase(member, name) : member == name))
            return index;
    }
    return std::nullopt;
}

} // namespace Runtime::Detail
