/*
 * Turns game markup into the HTML subset that Qt's rich text reads, in one pass from left to
 * right. Run copies characters escaped and offers each possible tag to Tag, which either writes
 * its HTML or refuses, in which case the tag shows as plain text. Open and CloseNamed keep stacks
 * of what is open, so that the output nests properly even when the markup does not. The two
 * functions at the end produce input for this translator and finished HTML respectively.
 */
#include "Platform/Text/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace Platform {
namespace {

/// The longest tag worth reading; anything longer is text.
constexpr std::size_t MaxTagLength = 128;
constexpr std::string_view NoParse = "<noparse>";
constexpr std::string_view NoParseEnd = "</noparse>";

void AppendEscaped(std::string& out, char c)
{
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\n': out += "<br>"; break;
    default: out += c;
    }
}

// Drops spaces and quotes at both ends, and slashes at the back only, so "20/" reads as 20.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '"' || text.front() == '\''))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '"' || text.back() == '\'' || text.back() == '/'))
        text.remove_suffix(1);
    return text;
}

// The whole text must be a number: "12px" gives nothing. The bounds keep ordinary sizes well
// within what Px can convert to int.
std::optional<float> Number(std::string_view text)
{
    text = Trim(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -10000 || value > 10000)
        return std::nullopt;
    return value;
}

// Either #RRGGBB (7 characters) or #RRGGBBAA (9).
bool IsHexColour(std::string_view text)
{
    return (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Checks only the form, not whether Qt knows the name. Letters alone cannot end the HTML attribute
// that the name is written into.
bool IsColourName(std::string_view text)
{
    return !text.empty() && text.size() < 24 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

/// The value of `key=value` inside a tag, or empty.
std::string_view Attribute(std::string_view tag, std::string_view key)
{
    const auto at = tag.find(key);
    // The '=' must follow the key directly, and only the key's first occurrence is looked at.
    if (at == std::string_view::npos || at + key.size() >= tag.size() || tag[at + key.size()] != '=')
        return {};
    std::string_view value = tag.substr(at + key.size() + 1);
    if (!value.empty() && value.front() == '"') {
        const auto close = value.find('"', 1);
        return close == std::string_view::npos ? std::string_view() : value.substr(1, close - 1);
    }
    // Without quotes the value ends at the next space, or at the end of the tag.
    return value.substr(0, value.find(' '));
}

std::string Px(float value)
{
    // The cast cuts towards zero, so half a unit is added first: 13.5 becomes 14. The result is at
    // least 1px, even for zero or negative values.
    const int rounded = static_cast<int>(value + (value < 0 ? -0.5f : 0.5f));
    return std::to_string(std::max(rounded, 1)) + "px";
}

class Translator
{
public:
    // The base size stays at the bottom of the stack, so there is an enclosing size for relative
    // sizes and sprites at any time.
    explicit Translator(const RichTextOptions& options) : _options(options) { _sizes.push_back(options.FontSize); }

    std::string Run(std::string_view markup)
    {
        for (std::size_t index = 0; index < markup.size();) {
            if (markup.substr(index).starts_with(NoParse)) {
                // Everything up to the end tag is text, including other tags; without an end tag
                // that is the rest of the markup.
                const auto end = markup.find(NoParseEnd, index);
                const auto from = index + NoParse.size();
                const auto to = end == std::string_view::npos ? markup.size() : end;
                for (char c : markup.substr(from, to - from))
                    AppendEscaped(_out, c);
                index = end == std::string_view::npos ? markup.size() : end + NoParseEnd.size();
                continue;
            }
            if (markup[index] == '<') {
                const auto close = markup.find('>', index);
                // Tag must write nothing when it returns false, because the '<' is then written as
                // text and the scan goes on with the character after it.
                if (close != std::string_view::npos && close - index <= MaxTagLength &&
                    Tag(markup.substr(index + 1, close - index - 1))) {
                    index = close + 1;
                    continue;
                }
            }
            AppendEscaped(_out, markup[index++]);
        }
        // Close what the markup left open, so that the result is well formed.
        while (!_open.empty()) {
            _out += _open.back();
            _open.pop_back();
        }
        return std::move(_out);
    }

private:
    bool Tag(std::string_view tag)
    {
        const bool closing = !tag.empty() && tag.front() == '/';
        const std::string_view body = closing ? tag.substr(1) : tag;
        // The name ends at the first '=' or space, so "size=20" gives "size" and "sprite index=1"
        // gives "sprite".
        const std::string_view name = body.substr(0, std::min(body.find('='), body.find(' ')));
        if (name == "br") {
            _out += "<br>";
            return true;
        }
        // These take no attributes: "<b>" is a tag, while "<b x>" fails the second comparison and
        // stays text.
        for (const std::string_view simple : {"b", "i", "u", "s"})
            if (name == simple && body == simple)
                return closing ? Close("</" + std::string(simple) + ">") : Open("<" + std::string(simple) + ">");
        if (closing)
            return CloseNamed(name);
        if (name == "sprite")
            return Sprite(body);
        if (name == "space") {
            const auto gap = Number(body.substr(name.size() + 1));
            if (!gap)
                return false;
            _out += "<img src=\"" + _options.SpriteSource + "space/0\" width=\"" + Px(*gap) + "\" height=\"1\">";
            return true;
        }
        if (name == "size")
            return Size(Trim(body.substr(std::min(body.size(), name.size() + 1))));
        if (name == "color") {
            const std::string_view colour = Trim(body.substr(std::min(body.size(), name.size() + 1)));
            if (!IsHexColour(colour) && !IsColourName(colour))
                return false;
            std::string rgb(colour);
            // "#11223344" becomes "#44112233".
            if (rgb.size() == 9) // Qt reads #AARRGGBB; the markup writes #RRGGBBAA.
                rgb = "#" + rgb.substr(7, 2) + rgb.substr(1, 6);
            return Open("<font color=\"" + rgb + "\">", "color");
        }
        if (name == "link") {
            std::string target;
            // Escaped so that a quote in the target cannot end the href attribute.
            for (char c : Trim(body.substr(std::min(body.size(), name.size() + 1))))
                AppendEscaped(target, c);
            return Open("<a href=\"" + target + "\">", "link");
        }
        return false;
    }

    bool Sprite(std::string_view body)
    {
        // The name "sprite" takes 6 characters, so the '=' must stand at index 6 with at least one
        // character after it. With a current size of 20, sprite="icons" index=3 becomes an image
        // "icons/3" under SpriteSource, 20px on each side.
        std::string_view sheet = body.size() > 7 && body[6] == '=' ? Attribute(body, "sprite") : "";
        const auto index = Number(Attribute(body, "index"));
        // The sheet name becomes part of the image's address, so only letters, digits and
        // underscores pass.
        if (sheet.empty() || !index || *index < 0 ||
            !std::all_of(
                sheet.begin(), sheet.end(),
                [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
            return false;
        const std::string side = Px(_sizes.back());
        _out += "<img src=\"" + _options.SpriteSource + std::string(sheet) + "/" +
                std::to_string(static_cast<int>(*index)) + "\" width=\"" + side + "\" height=\"" + side + "\">";
        return true;
    }

    // Relative values build on the enclosing size, not the base. With a base of 20, "50%" gives
    // 10, and "+4" nested in that gives 14. The sign is cut off before parsing, as from_chars
    // accepts no leading plus.
    bool Size(std::string_view value)
    {
        if (value.empty())
            return false;
        float size = 0;
        if (value.back() == '%') {
            const auto percent = Number(value.substr(0, value.size() - 1));
            if (!percent)
                return false;
            size = _sizes.back() * *percent / 100;
        } else if (value.front() == '+' || value.front() == '-') {
            const auto delta = Number(value.substr(1));
            if (!delta)
                return false;
            size = _sizes.back() + (value.front() == '+' ? *delta : -*delta);
        } else {
            const auto absolute = Number(value);
            if (!absolute)
                return false;
            size = *absolute;
        }
        // Pushed together with the name "size" that Open records; CloseNamed pops both, which
        // keeps the two stacks in step.
        _sizes.push_back(std::max(size, 1.f));
        return Open("<span style=\"font-size:" + Px(size) + "\">", "size");
    }

    // Writes the start tag and remembers how to close it. Without a name, the name is the tag's
    // own: "<b>" gives "b". Pass one when the HTML element differs from the markup, as with
    // "color" and font.
    bool Open(std::string html, std::string_view name = {})
    {
        _out += html;
        const std::string tag = name.empty() ? html.substr(1, html.size() - 2) : std::string(name);
        _names.push_back(tag);
        _open.push_back(ClosingOf(tag));
        return true;
    }

    bool Close(const std::string& html) { return CloseNamed(html.substr(2, html.size() - 3)); }

    /// Closes the innermost open tag of that name, and any opened inside it.
    bool CloseNamed(std::string_view name)
    {
        const auto found = std::find(_names.rbegin(), _names.rend(), name);
        // A size closed that was never opened ends nothing: race labels put one after their icon.
        if (found == _names.rend())
            return name == "size";
        // With color, b and i open, closing b finds it one step from the top, so count is 2: i is
        // closed first, then b, and color stays open.
        const auto count = static_cast<std::size_t>(found - _names.rbegin()) + 1;
        for (std::size_t i = 0; i < count; ++i) {
            if (_names.back() == "size")
                _sizes.pop_back();
            _out += _open.back();
            _open.pop_back();
            _names.pop_back();
        }
        return true;
    }

    // Takes the markup's name, not the HTML element's, and must match what Tag opens for it.
    static std::string ClosingOf(const std::string& name)
    {
        if (name == "color")
            return "</font>";
        if (name == "size")
            return "</span>";
        if (name == "link")
            return "</a>";
        return "</" + name + ">";
    }

    // Only a reference, so the options must outlive the translator.
    const RichTextOptions& _options;
    std::string _out;
    // Runs parallel to _open: the same position holds a tag's markup name here and its closing
    // HTML there.
    std::vector<std::string> _names;
    std::vector<std::string> _open;
    std::vector<float> _sizes;
};

} // namespace

std::string ToQtRichText(std::string_view markup, const RichTextOptions& options)
{
    return Translator(options).Run(markup);
}

// Wraps text so that ToQtRichText shows it character for character, whatever tags it contains.
std::string LiteralText(std::string_view text)
{
    // An end tag inside the text is split so that its '<' stands alone, which reads as a character.
    std::string out(NoParse);
    for (std::size_t index = 0; index < text.size();) {
        if (text.substr(index).starts_with(NoParseEnd)) {
            // Leaves noparse, writes a lone '<', which is not a known tag and so stays text, then
            // enters noparse again for "/noparse>". Together they show the original end tag.
            out += "</noparse><<noparse>/noparse>";
            index += NoParseEnd.size();
        } else {
            out += text[index++];
        }
    }
    return out += NoParseEnd;
}

// Gives each code point its own opacity and returns finished HTML, which must not go through
// ToQtRichText again. Neighbours with equal alpha share one font element.
std::string WithCharacterAlphas(std::string_view text, std::span<const std::uint8_t> alphas, std::string_view rgb)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    // Anything but #RRGGBB falls back to black. A colour with its own alpha is refused too, as the
    // alpha is put in front here.
    const std::string colour = rgb.size() == 7 && IsHexColour(rgb) ? std::string(rgb.substr(1)) : "000000";
    std::string out;
    // No alpha equals -1, so the first character opens an element.
    int open = -1;
    std::size_t character = 0;
    for (std::size_t index = 0; index < text.size(); ++character) {
        // A code point is its lead byte and the continuation bytes after it.
        std::size_t end = index + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        // Characters beyond the end of the list are opaque.
        const int alpha = character < alphas.size() ? alphas[character] : 255;
        if (alpha != open) {
            if (open >= 0)
                out += "</font>";
            out += "<font color=\"#";
            // Two hex digits, high half first: 200 gives "C8".
            out += Hex[alpha >> 4];
            out += Hex[alpha & 15];
            out += colour + "\">";
            open = alpha;
        }
        for (; index < end; ++index)
            AppendEscaped(out, text[index]);
    }
    if (open >= 0)
        out += "</font>";
    return out;
}

} // namespace Platform
