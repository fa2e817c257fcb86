/*
 * Stores a request's parameters with their types and renders them on demand, as plain texts in
 * GetParameters or as JSON in ToJsonString. Rendering leaves the stored values unchanged.
 */
#include "Core/Remote/Web/WebRequest.h"

#include "Platform/Json/JsonValue.h"
#include "Runtime/Exception.h"

namespace Quadrel::Core {

namespace {

std::string TextOf(const WebRequest::Value& value)
{
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // The bool branch must precede the numeric one, since std::to_string would turn true
            // into "1".
            if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else
                return std::to_string(held);
        },
        value);
}

Platform::JsonValue JsonOf(const WebRequest::Value& value)
{
    return std::visit(
        [](const auto& held) -> Platform::JsonValue {
            using T = std::decay_t<decltype(held)>;
            // Widens 32-bit integers so that both integer types reach JsonValue as 64-bit numbers.
            if constexpr (std::is_same_v<T, std::int32_t>)
                return static_cast<std::int64_t>(held);
            else
                return held;
        },
        value);
}

} // namespace

void WebRequest::AddParameter(std::string key, Value value)
{
    // The key is passed without a move because the exception text still needs it. The first value
    // stays in place when a second is refused.
    if (!_parameters.TryAdd(key, std::move(value)))
        throw Runtime::ArgumentException("The parameter " + key + " is already set");
}

Runtime::OrderedMap<std::string, std::string> WebRequest::GetParameters() const
{
    Runtime::OrderedMap<std::string, std::string> texts;
    for (const auto& [key, value] : _parameters)
        texts.Set(key, TextOf(value));
    return texts;
}

std::string WebRequest::ToJsonString() const
{
    Platform::JsonValue json{Platform::JsonValue::Members{}};
    for (const auto& [key, value] : _parameters)
        json.Set(key, JsonOf(value));
    return json.ToString();
}

} // namespace Quadrel::Core
