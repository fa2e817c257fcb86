#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class JavaObject;

/// A value that crosses the bridge. The `As` accessors throw `JavaException` for another type.
class JavaValue
{
public:
    JavaValue() = default;
    JavaValue(bool value) : _value(value) {}
    JavaValue(int value) : _value(std::int64_t{value}) {}
    JavaValue(std::int64_t value) : _value(value) {}
    JavaValue(double value) : _value(value) {}
    JavaValue(const char* value) : _value(std::string(value)) {}
    JavaValue(std::string value) : _value(std::move(value)) {}
    JavaValue(std::vector<std::string> value) : _value(std::move(value)) {}
    JavaValue(std::shared_ptr<JavaObject> value);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool AsBool() const;
    std::int64_t AsInt() const;
    /// Also takes an integer.
    double AsDouble() const;
    /// Null reads as the empty text.
    std::string AsString() const;
    std::vector<std::string> AsStrings() const;
    /// Never null.
    std::shared_ptr<JavaObject> AsObject() const;

private:
    template <typename T> const T& Require(std::string_view type) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<std::string>,
                 std::shared_ptr<JavaObject>>
        _value;
};

using JavaArguments = std::vector<JavaValue>;

} // namespace Platform
