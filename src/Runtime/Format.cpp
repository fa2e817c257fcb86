/*
 * Expands composite formats from left to right, cutting each finished piece off the front of
 * `format`. `FormatWith` is strict and throws for a malformed one; `FormatLeniently` calls it and
 * answers that throw with plain text.
 */
#include "Runtime/Format.h"

#include "Runtime/Strings.h"

namespace Runtime {

std::string FormatWith(Culture culture, std::string_view format, FormatArgs args)
{
    const auto malformed = [format] { return FormatException("Malformed format: " + std::string(format)); };
    std::string text;
    while (true) {
        const std::size_t brace = format.find_first_of("{}");
        text += format.substr(0, brace);
        if (brace == std::string_view::npos)
            return text;
        format.remove_prefix(brace);
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and uses no
        // argument.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
            continue;
        }
        const std::size_t close = format.find('}');
        // A close at 0 is a lone "}"; no close at all means that a "{" was left open.
        if (close == 0 || close == std::string_view::npos)
            throw malformed();
        // For "{1:N0}" the item is "1:N0": index 1, specification "N0".
        const std::string_view item = format.substr(1, close - 1);
        const std::size_t colon = item.find(':');
        // Without a number the index is -1, which wraps to the largest `std::size_t` and so fails
        // the range check below.
        const auto index = static_cast<std::size_t>(ParseInt32(item.substr(0, colon)).value_or(-1));
        if (index >= args.size())
            throw malformed();
        text += args[index].ToString(colon == std::string_view::npos ? "" : item.substr(colon + 1), culture);
        format.remove_prefix(close + 1);
    }
}

std::string FormatLeniently(Culture culture, std::string_view format, FormatArgs args)
{
    try {
        return FormatWith(culture, format, args);
    } catch (const FormatException&) {
        // Whatever was expanded before the throw is lost: "{0" with the argument 5 gives "{0 5".
        std::string text(format);
        for (const FormatArg& arg : args)
            text += " " + arg.ToString({}, culture);
        return text;
    }
}

} // namespace Runtime
