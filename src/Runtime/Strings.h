#pragma once

#include "Runtime/Namespace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Case and white space are ASCII's, whatever the locale.

namespace Runtime {

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

template <class Part> bool Contains(std::string_view text, const Part& part)
{
    return text.find(part) != std::string_view::npos;
}

bool IsBlank(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string PadLeft(std::string_view text, std::size_t width, char fill = ' ');
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyParts { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);

template <class Texts> std::string Join(const Texts& texts, std::string_view separator)
{
    std::string joined;
    std::string_view before;
    for (const auto& text : texts) {
        joined.append(before).append(text);
        before = separator;
    }
    return joined;
}

/// These take white space around the number and a sign, and nothing else; a number that does not fit is no number.
std::optional<int> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Takes one code point off the front of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::size_t CountCodePoints(std::string_view text);
std::string FirstCodePoints(std::string_view text, std::size_t count);

} // namespace Runtime
