#pragma once

#include <string>
#include <string_view>

namespace Kvr::Logging {

/// A colour for rich-text console lines: wraps every line of a text in a colour tag.
class Colorize
{
public:
    static constexpr std::string_view Suffix = "</color>";

    /// From red, green, blue and alpha fractions of 0 to 1; alpha is not written.
    Colorize(float red, float green, float blue, float alpha = 1.0F);
    /// From a ready colour text such as "#FFA500".
    explicit Colorize(std::string_view colour);

    const std::string& Prefix() const { return _prefix; }

    static const Colorize Red, Yellow, Green, Blue, Cyan, Magenta, White;
    static const Colorize Orange, Olive, Purple, DarkRed, DarkGreen, DarkOrange, Gold;

private:
    std::string _prefix;
};

/// The text with every line wrapped in the colour's tags.
std::string operator%(std::string_view text, const Colorize& colour);

} // namespace Kvr::Logging
