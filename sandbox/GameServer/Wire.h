#pragma once

#include "Core/Remote/Game/MessageId.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {

using Json = nlohmann::ordered_json;
/// The message ids are the client's own: one list serves both sides of the link.
namespace MessageId = Quadrel::Core::MessageId;

/// Reading what a client sent: every read checks the type, so a malformed request reads as absent values.
namespace Wire {

/// The object of one frame, or none when the text is not a JSON object.
std::optional<Json> Parse(std::string_view text);
/// "command" first, as the client's own messages do; the client does not care, but it makes logs readable.
Json Message(int command, int resultCode = 0);
/// Compact text, as every frame is written.
std::string Text(const Json& message);

std::optional<std::int64_t> Long(const Json& message, std::string_view key);
std::int64_t Long(const Json& message, std::string_view key, std::int64_t fallback);
int Int(const Json& message, std::string_view key, int fallback);
bool Bool(const Json& message, std::string_view key, bool fallback);
std::string Text(const Json& message, std::string_view key);
std::vector<std::int64_t> Longs(const Json& message, std::string_view key);
std::vector<std::string> Texts(const Json& message, std::string_view key);
/// A list of lists of integers; none when any element has another shape.
std::optional<std::vector<std::vector<int>>> IntLists(const Json& message, std::string_view key);

} // namespace Wire
} // namespace Sandbox
