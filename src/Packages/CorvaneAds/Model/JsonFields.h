#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Field-by-name reading and writing for the ads package's JSON records.

namespace Corvane::Ads::JsonFields {

/// The object that `json` holds; throws `Runtime::FormatException` for text that is not a JSON object.
Core::VariantMap ParseObject(std::string_view json);

/// A text member as it stands, any other value as its JSON; none when absent or null.
std::optional<std::string> Text(const Core::VariantMap& object, std::string_view key);
std::int64_t Integer(const Core::VariantMap& object, std::string_view key, std::int64_t fallback = 0);
double Number(const Core::VariantMap& object, std::string_view key);

/// A text member, or JSON null for none.
Core::Variant Value(const std::optional<std::string>& text);

} // namespace Corvane::Ads::JsonFields
