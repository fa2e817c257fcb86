/*
 * Edits the members of a JSON object as plain text, without parsing them into a tree. FindMember
 * scans the text and gives back offsets; HasMember only asks whether there are any, while
 * SetMember cuts that range out and appends the new value, so a replaced member moves to the end.
 */
#include "Packages/CorvaneTrack/TrackCallBase.h"

#include "Packages/CorvaneCore/Json/JsonText.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Services::Track {

namespace {

/// Where the top-level member `key` starts and ends in members text (its comma included), if it is there.
std::optional<std::pair<std::size_t, std::size_t>> FindMember(std::string_view text, std::string_view key)
{
    // The key is compared in its serialised form, quotes and escapes included, and the colon must
    // follow at once: text with a space before the colon does not match.
    const std::string quoted = JsonString(key);
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    bool expectKey = true;
    std::optional<std::size_t> start;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            // Only a string that opens a top-level member can be the key, so an equal string used
            // as a value or inside a nested object is passed over.
            if (depth == 0 && expectKey) {
                expectKey = false;
                if (text.substr(index, quoted.size()) == quoted && index + quoted.size() < text.size() &&
                    text[index + quoted.size()] == ':')
                    start = index;
            }
            inString = true;
            break;
        case '{':
        case '[': ++depth; break;
        case '}':
        case ']': --depth; break;
        case ',':
            if (depth == 0) {
                // For the key a in "a":1,"b":2 the start is 0 and this comma is at 5, which gives
                // the range 0 to 6 and leaves "b":2 after the cut.
                if (start)
                    return std::pair(*start, index + 1);
                expectKey = true;
            }
            break;
        default: break;
        }
    }
    if (start)
        return std::pair(*start, text.size());
    return std::nullopt;
}

} // namespace

std::string JsonString(std::string_view text)
{
    std::string quoted;
    Core::JsonText::AppendRawString(quoted, text);
    return quoted;
}

bool HasMember(const Core::JsonFragment& fragment, std::string_view key)
{
    return FindMember(fragment.ToString(), key).has_value();
}

void SetMember(Core::JsonFragment& fragment, std::string_view key, std::string_view serializedValue)
{
    // The result holds offsets and not views, so it stays usable after the temporary text it was
    // found in is gone.
    if (const auto found = FindMember(fragment.ToString(), key)) {
        std::string text = fragment.ToString();
        text.erase(found->first, found->second - found->first);
        // A last member leaves the comma before it behind.
        if (!text.empty() && text.back() == ',')
            text.pop_back();
        fragment = Core::JsonFragment(std::optional<std::string_view>(text));
    }
    fragment.ObjectKey(key);
    fragment.WriteSerialized(serializedValue, false);
}

} // namespace Corvane::Services::Track
