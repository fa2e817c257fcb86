/*
 * Turns a chat message into short lines for a bubble and cuts it when it is too long. The text is
 * UTF-8, so lengths are found by walking the bytes and counting UTF-16 units at each lead byte;
 * line breaks, the limit and the cut all use that count. The helpers that return views point into
 * the caller's text, which must outlive them.
 */
#include "Core/Controller/Concrete/Game/Chat/BubbleText.h"

#include <vector>

namespace Quadrel::Core {

namespace {

bool IsContinuation(unsigned char byte)
{
    // Bytes after the lead of a UTF-8 sequence have the top bits 10: in C3 A9, the byte A9 matches
    // and C3 does not.
    return (byte & 0xC0) == 0x80;
}

/// A four-byte sequence is one character outside the basic plane: two UTF-16 units.
std::size_t UnitsOfLead(unsigned char lead)
{
    return lead >= 0xF0 ? 2 : 1;
}

std::string_view Trim(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::size_t BubbleText::Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsContinuation(byte))
            units += UnitsOfLead(byte);
    }
    return units;
}

std::string_view BubbleText::Utf16Prefix(std::string_view text, std::size_t units)
{
    std::size_t taken = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        const auto lead = static_cast<unsigned char>(text[end]);
        const std::size_t needed = UnitsOfLead(lead);
        // A character that does not fit whole ends the prefix: with 2 units allowed, an "a"
        // followed by an emoji of 2 units gives just "a".
        if (taken + needed > units)
            break;
        taken += needed;
        ++end;
        while (end < text.size() && IsContinuation(static_cast<unsigned char>(text[end])))
            ++end;
    }
    return text.substr(0, end);
}

std::string BubbleText::FormatMessageForBubble(std::string_view message)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t space = message.find(' ', start);
        pieces.push_back(
            message.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    std::string built;
    std::size_t lineLength = 0;
    for (const std::string_view piece : pieces) {
        // In "hello there friend" the first two words, each with its leading space, bring the line
        // to 12 units; 12 + 6 + 1 is over 14, so "friend" starts a new line.
        if (lineLength + Utf16Length(piece) + 1 > MaxCharacterCountPerLine - 1) {
            built += '\n';
            built += piece;
            lineLength = 0;
        } else {
            built += ' ';
            built += piece;
            lineLength = Utf16Length(built) % MaxCharacterCountPerLine;
        }
    }
    // Each piece goes in after a space or a newline, so the text starts with a separator that has
    // to come off before the limit is checked.
    const std::string_view trimmed = Trim(built);
    if (Utf16Length(trimmed) <= MaxCharacterCount)
        return std::string(trimmed);
    // The dots come on top of the limit, so a cut text can reach 53 units.
    return std::string(Utf16Prefix(trimmed, MaxCharacterCount)) + "...";
}

} // namespace Quadrel::Core
