#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Exception.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

struct EnumConversions
{
    /// The member of `T` named like the given member of another enumeration, ignoring case.
    template <Runtime::NamedEnum T, Runtime::NamedEnum From> static T Parse(From convertedEnum)
    {
        return ToEnum<T>(Runtime::EnumName(convertedEnum));
    }

    /// The member of `T` named by the text, ignoring case; throws `ArgumentException` when none is.
    template <Runtime::NamedEnum T> static T ToEnum(std::string_view stringEnum)
    {
        if (const auto value = Runtime::ParseEnum<T>(stringEnum, true))
            return *value;
        throw Runtime::ArgumentException("No member is named " + std::string(stringEnum));
    }
};

} // namespace Quadrel::Core
