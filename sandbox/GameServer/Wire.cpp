/*
 * Turns frames into JSON objects and back, and reads typed fields out of them. The field readers
 * look keys up through Member and then test the type themselves, so a missing key and a value of
 * the wrong type give the same answer: none, the fallback or something empty. Longs and Texts skip
 * elements that do not fit, whereas IntLists gives up the whole list.
 */
#include "sandbox/GameServer/Wire.h"

#include <limits>

namespace Sandbox::Wire {
namespace {

const Json* Member(const Json& message, std::string_view key)
{
    if (!message.is_object())
        return nullptr;
    const auto found = message.find(std::string(key));
    // Points into the message, so it holds only while the message lives unchanged.
    return found == message.end() ? nullptr : &*found;
}

} // namespace

std::optional<Json> Parse(std::string_view text)
{
    // With exceptions switched off, bad text comes back as a discarded value. Valid JSON such as
    // [1] or 5 is turned down below as well, since it has no members.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return std::nullopt;
    return parsed;
}

Json Message(int command, int resultCode)
{
    Json message = Json::object();
    message["command"] = command;
    // Zero is left out, so a message without "resultCode" is one with code 0.
    if (resultCode != 0)
        message["resultCode"] = resultCode;
    return message;
}

std::string Text(const Json& message)
{
    // No indentation, and characters outside ASCII stay as they are. Bytes that are not valid
    // UTF-8 are replaced; by default, dump would throw on them.
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::int64_t> Long(const Json& message, std::string_view key)
{
    const Json* value = Member(message, key);
    if (value == nullptr)
        return std::nullopt;
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    // A number written with a fraction or exponent counts too, cut towards zero: 12.9 reads as 12.
    if (value->is_number_float()) {
        const double number = value->get<double>();
        if (number >= static_cast<double>(std::numeric_limits<std::int64_t>::min()) &&
            number <= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

std::int64_t Long(const Json& message, std::string_view key, std::int64_t fallback)
{
    return Long(message, key).value_or(fallback);
}

int Int(const Json& message, std::string_view key, int fallback)
{
    const std::optional<std::int64_t> value = Long(message, key);
    // Compared at 64 bits before narrowing, so 3000000000 gives the fallback and not a wrapped
    // number.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(*value);
}

bool Bool(const Json& message, std::string_view key, bool fallback)
{
    const Json* value = Member(message, key);
    // No conversion takes place: 1 and "true" both give the fallback.
    return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string Text(const Json& message, std::string_view key)
{
    const Json* value = Member(message, key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

std::vector<std::int64_t> Longs(const Json& message, std::string_view key)
{
    std::vector<std::int64_t> values;
    const Json* list = Member(message, key);
    if (list == nullptr || !list->is_array())
        return values;
    // Positions are not kept: [1, "a", 3] reads as 1, 3. Unlike in Long, 2.0 is skipped.
    for (const Json& value : *list)
        if (value.is_number_integer())
            values.push_back(value.get<std::int64_t>());
    return values;
}

std::vector<std::string> Texts(const Json& message, std::string_view key)
{
    std::vector<std::string> values;
    const Json* list = Member(message, key);
    if (list == nullptr || !list->is_array())
        return values;
    for (const Json& value : *list)
        if (value.is_string())
            values.push_back(value.get<std::string>());
    return values;
}

// An empty list is a valid, empty result, distinct from none. One bad element spoils everything,
// so [[1, 2], [3, "x"]] gives none and the caller never sees a set with a tile missing.
std::optional<std::vector<std::vector<int>>> IntLists(const Json& message, std::string_view key)
{
    const Json* lists = Member(message, key);
    if (lists == nullptr || !lists->is_array())
        return std::nullopt;
    std::vector<std::vector<int>> result;
    for (const Json& list : *lists) {
        if (!list.is_array())
            return std::nullopt;
        std::vector<int>& inner = result.emplace_back();
        for (const Json& value : list) {
            if (!value.is_number_integer())
                return std::nullopt;
            const auto number = value.get<std::int64_t>();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                return std::nullopt;
            inner.push_back(static_cast<int>(number));
        }
    }
    return result;
}

} // namespace Sandbox::Wire
