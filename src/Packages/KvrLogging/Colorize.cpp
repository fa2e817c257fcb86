/*
 * Builds rich-text colour tags and applies them to text line by line. Each constructor prepares
 * the complete opening tag once, and the operator only joins that tag, a line and the shared
 * closing tag.
 */
#include "Packages/KvrLogging/Colorize.h"

#include "Runtime/Strings.h"

#include <algorithm>
#include <cmath>

namespace Kvr::Logging {

namespace {

// Writes one channel as two uppercase hex digits. Clamping first keeps the value within 0 to 255,
// so both digit indexes stay within 0 to 15. For example, 0.92156863 gives 235, which is written
// as "EB".
void AppendChannel(std::string& text, float fraction)
{
    static constexpr std::string_view Digits = "0123456789ABCDEF";
    const auto value = static_cast<int>(std::lround(std::clamp(fraction, 0.0F, 1.0F) * 255.0F));
    text += Digits[static_cast<std::size_t>(value / 16)];
    text += Digits[static_cast<std::size_t>(value % 16)];
}

} // namespace

Colorize::Colorize(float red, float green, float blue, float /*alpha*/) : _prefix("<color=#")
{
    AppendChannel(_prefix, red);
    AppendChannel(_prefix, green);
    AppendChannel(_prefix, blue);
    _prefix += '>';
}

// The text goes into the tag unchanged, so a hex colour must bring its own "#".
Colorize::Colorize(std::string_view colour) : _prefix("<color=")
{
    _prefix.append(colour).append(">");
}

const Colorize Colorize::Red(1, 0, 0);
// Becomes "<color=#FFEB04>".
const Colorize Colorize::Yellow(1, 0.92156863F, 0.015686275F);
const Colorize Colorize::Green(0, 1, 0);
const Colorize Colorize::Blue(0, 0, 1);
const Colorize Colorize::Cyan(0, 1, 1);
const Colorize Colorize::Magenta(1, 0, 1);
const Colorize Colorize::White(1, 1, 1);
const Colorize Colorize::Orange("#FFA500");
const Colorize Colorize::Olive("#808000");
const Colorize Colorize::Purple("#800080");
const Colorize Colorize::DarkRed("#8B0000");
const Colorize Colorize::DarkGreen("#006400");
const Colorize Colorize::DarkOrange("#FF8C00");
const Colorize Colorize::Gold("#FFD700");

std::string operator%(std::string_view text, const Colorize& colour)
{
    std::string coloured;
    bool first = true;
    // Each line gets its own pair of tags, and the line feeds stay outside them: "a\nb" in Red
    // gives "<color=#FF0000>a</color>\n<color=#FF0000>b</color>".
    for (const auto& piece : Runtime::Split(text, '\n')) {
        if (!first)
            coloured += '\n';
        first = false;
        coloured.append(colour.Prefix()).append(piece).append(Colorize::Suffix);
    }
    return coloured;
}

} // namespace Kvr::Logging
