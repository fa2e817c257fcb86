#pragma once

#include "Platform/Json/JsonValue.h"
#include "sandbox/Web/HttpExchange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Sandbox {

using Platform::JsonValue;
using JsonObject = JsonValue::Members;
using JsonArray = JsonValue::Array;

/// The error record that the web API's replies nest under "error".
inline JsonValue ErrorRecord(int code, std::string message)
{
    return JsonObject{{"error_code", code}, {"message", std::move(message)}, {"trace_id", "sandbox"}};
}

/// A whole number from a request parameter; absent when it is missing or not a number.
std::optional<std::int64_t> IntegerParameter(const HttpRequest& request, std::string_view name);

} // namespace Sandbox
