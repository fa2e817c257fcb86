#pragma once

#include "Runtime/Enum.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Services {

/// The wire form of a member name: "_" before every upper-case letter but the first, then upper case
/// ("VyidNotFound" is "VYID_NOT_FOUND").
std::string ToUpperSnake(std::string_view memberName);
/// The member name of a wire code: "_" dropped, the first letter and each after a "_" upper case, the rest lower.
std::string FromUpperSnake(std::string_view code);

template <NamedEnum E> std::string WireCode(E value)
{
    return ToUpperSnake(EnumName(value));
}

/// The member that a wire code names, exactly; nothing for an unknown code.
template <NamedEnum E> std::optional<E> ParseWireCode(std::string_view code)
{
    return ParseEnum<E>(FromUpperSnake(code));
}

} // namespace Corvane::Services
