#include "Platform/Json/JsonValue.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Platform {
namespace {

/// Builds a `JsonValue` from the parser's events, without recursion.
class ValueBuilder
{
public:
    JsonValue TakeResult() { return std::move(_result); }

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(); }
    bool start_array(std::size_t) { return Open(); }
    bool end_object() { return Add(Close().Members); }
    bool end_array() { return Add(Close().Elements); }

    bool number_unsigned(std::uint64_t value)
    {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }

    bool key(std::string& name)
    {
        _open.back().Members.push_back({std::move(name), {}});
        return true;
    }

    // The parser's own message quotes the input, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&)
    {
        throw JsonException("Invalid JSON at position " + std::to_string(position) + ".");
    }

private:
    /// An array, or an object once it has seen a key.
    struct Container
    {
        JsonValue::Array Elements;
        JsonValue::Members Members;
    };

    bool Open()
    {
        if (_open.size() == JsonValue::MaxDepth)
            throw JsonException("The JSON text nests too deeply.");
        _open.emplace_back();
        return true;
    }

    Container Close()
    {
        Container container = std::move(_open.back());
        _open.pop_back();
        return container;
    }

    bool Add(JsonValue value)
    {
        if (_open.empty())
            _result = std::move(value);
        else if (_open.back().Members.empty())
            _open.back().Elements.push_back(std::move(value));
        else
            _open.back().Members.back().Value = std::move(value);
        return true;
    }

    std::vector<Container> _open;
    JsonValue _result;
};

} // namespace

JsonValue JsonValue::Parse(std::string_view text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {};
    // The reader takes a zero byte for the end of the text: whatever stands behind one would be ignored.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        throw JsonException("Invalid JSON at position " + std::to_string(zero + 1) + ".");
    ValueBuilder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.TakeResult();
}

} // namespace Platform
