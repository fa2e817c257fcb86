/*
 * Reads dotted version text into a Version and writes it back. An absent third or fourth number
 * stays -1 in both directions, so "1.2" and "1.2.0" remain different versions.
 */
#include "Packages/CorvaneCore/Util/Version.h"

#include "Runtime/Strings.h"

#include <charconv>
#include <vector>

namespace Corvane::Core {

std::optional<Version> Version::TryParse(std::string_view text)
{
    const std::vector<std::string> parts = Split(Trim(text), '.');
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    int numbers[4] = {0, 0, -1, -1};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const std::string& part = parts[index];
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), numbers[index]);
        // from_chars takes a minus sign and stops at the first foreign character, so "1.-2" and
        // "1.2b" are refused here; a number too large for int fails through error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || numbers[index] < 0)
            return std::nullopt;
    }
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Version::ToString() const
{
    std::string text = std::to_string(Major) + "." + std::to_string(Minor);
    if (Build >= 0) {
        text += "." + std::to_string(Build);
        if (Revision >= 0)
            text += "." + std::to_string(Revision);
    }
    return text;
}

} // namespace Corvane::Core
