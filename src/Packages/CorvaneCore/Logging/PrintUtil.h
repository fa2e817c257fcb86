#pragma once

#include "Runtime/Format.h"

#include <ranges>
#include <string>
#include <type_traits>

namespace Corvane::Core::VLogger {

/// Text forms of values and collections for log messages. Never throws: a value whose own text form fails is
/// written "(exceptionThrown)".
class PrintUtil
{
public:
    static constexpr std::string_view NullResult = "(null)";
    static constexpr std::string_view EmptyDictionary = "[  ]";
    static constexpr std::string_view Exception = "(exceptionThrown)";

    /// "(null)" for an absent value, a text as it is, a dictionary as "[ { k=v }, ... ]", any other collection as
    /// "[ { a } { b } ]", anything else by its own text form.
    template <class T> static std::string ConvertToString(const T& value)
    {
        try {
            if constexpr (std::is_null_pointer_v<T>)
                return std::string(NullResult);
            else if constexpr (std::convertible_to<const T&, std::string_view>)
                return std::string(std::string_view(value));
            else if constexpr (IsPointerLike<T>)
                return value ? ConvertToString(*value) : std::string(NullResult);
            else if constexpr (std::ranges::range<T>)
                return CollectionToString(value);
            else
                return ToText(value);
        } catch (...) {
            return std::string(Exception);
        }
    }

    template <std::ranges::range Collection> static std::string CollectionToString(const Collection& collection)
    {
        if constexpr (requires { typename Collection::mapped_type; }) {
            if (std::ranges::empty(collection))
                return std::string(EmptyDictionary);
            std::string text = "[ ";
            bool first = true;
            for (const auto& [key, value] : collection) {
                text += first ? "{ " : ", { ";
                first = false;
                text += ToText(key) + "=" + ConvertToString(value) + " }";
            }
            return text + " ]";
        } else {
            std::string text = "[ ";
            for (const auto& element : collection)
                text += "{ " + ConvertToString(element) + " } ";
            return text + "]";
        }
    }

private:
    template <class T>
    static constexpr bool IsPointerLike = std::is_pointer_v<T> || requires(const T& value) {
        value.get();
        *value;
        static_cast<bool>(value);
    };
};

} // namespace Corvane::Core::VLogger
