#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The layout of a chat line for a bubble: short lines broken at spaces, and at most `MaxCharacterCount` characters
/// with "..." after a cut. Lengths count UTF-16 units, as the bubble's text measures them, and a cut never falls
/// inside a character.
struct BubbleText
{
    static constexpr std::size_t MaxCharacterCountPerLine = 15;
    static constexpr std::size_t MaxCharacterCount = 50;

    static std::string FormatMessageForBubble(std::string_view message);
    /// UTF-16 units of UTF-8 text.
    static std::size_t Utf16Length(std::string_view text);
    /// The longest start of `text` of at most `units` UTF-16 units.
    static std::string_view Utf16Prefix(std::string_view text, std::size_t units);
};

} // namespace Quadrel::Core
