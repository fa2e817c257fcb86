#pragma once

#include "Runtime/Strings.h"

#include <optional>
#include <string>

namespace Corvane::Ads {

/// Absent, empty or only white space.
inline bool IsBlank(const std::optional<std::string>& text)
{
    return !text || Runtime::IsBlank(*text);
}

inline std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace Corvane::Ads
