#pragma once

#include "Packages/CorvaneCore/Json/Json.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Services::IdentityJson {

/// An identifier as the identity service sends it: whole decimal text; anything else is no identifier.
inline std::optional<std::int64_t> ReadIdentifier(const Core::Variant& value)
{
    const std::string* text = value.AsString();
    if (!text || text->empty())
        return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return number;
}

/// A record from stored JSON text; nothing for an empty text.
template <class T> std::optional<T> ParseText(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return T::Parse(Core::Json::Deserialize(text));
}

} // namespace Corvane::Services::IdentityJson
