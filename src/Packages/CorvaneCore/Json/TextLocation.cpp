/*
 * Turns a position in a text into a line, a column and a one-line excerpt for error messages.
 * Lines and columns count from offset, not from the start of the text.
 */
#include "Packages/CorvaneCore/Json/TextLocation.h"

#include "Runtime/Format.h"

#include <algorithm>

namespace Corvane::Core {

TextLocation TextLocation::Create(std::string_view text, std::size_t offset, std::size_t position,
                                  std::size_t contextSize)
{
    // Clamped in this order so that offset <= position <= size holds and the substrings below stay
    // in range.
    position = std::min(position, text.size());
    offset = std::min(offset, position);
    TextLocation location;
    location.Text = std::string(text);
    location.Position = position;
    const std::string_view before = text.substr(offset, position - offset);
    location.Line = static_cast<std::size_t>(std::ranges::count(before, '\n'));
    // For ab, a line feed and cd with offset 0 and position 4, the line is 1 and the column 4 - 2
    // - 1 = 1.
    const std::size_t lastLineFeed = before.rfind('\n');
    location.Column = lastLineFeed == std::string_view::npos ? before.size() : before.size() - lastLineFeed - 1;

    const std::size_t from = position > contextSize ? std::max(position - contextSize, offset) : offset;
    const std::size_t to = std::min(position + contextSize, text.size());
    std::string context(text.substr(from, to - from));
    // At the end of the text nothing follows the position, and no caret is put in.
    if (position < to)
        context.insert(position - from, 1, '^');
    std::ranges::replace(context, '\n', ' ');
    std::ranges::replace(context, '\t', ' ');
    location.Context = std::move(context);
    return location;
}

std::string TextLocation::ToString() const
{
    return Runtime::Format("({0},{1}) {2}", Column, Line, Context);
}

} // namespace Corvane::Core
