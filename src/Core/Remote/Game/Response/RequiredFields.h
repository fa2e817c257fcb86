#pragma once

#include "Platform/Json/JsonValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The value of a field that a message must carry for its handler to apply it. A message without it is refused whole,
/// before anything of it reaches the table's model, as a message that does not read is.
template <class T> const T& Required(const std::optional<T>& field, std::string_view name)
{
    if (!field)
        throw Platform::JsonException(std::string(name) + ": the message does not carry it");
    return *field;
}

} // namespace Quadrel::Core
