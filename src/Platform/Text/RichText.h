#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

/// Translates the game's text markup into the rich text that Qt draws.
///
/// Understood: `<sprite="sheet" index=N>` (an icon of a sprite sheet, as tall as the text), `<space=N>` (a gap of N
/// units), `<size=N>`, `<size=+N>`, `<size=-N>` and `<size=N%>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and named
/// colours, `<link="id">` (a link whose target is `id`), `<b>`, `<i>`, `<u>`, `<s>` and `<br>`, each with its
/// closing tag. Anything else, tags included, is drawn as it is written. Text from other players or from servers
/// must not go through this: pass it through `LiteralText`, or draw it as plain text.
struct RichTextOptions
{
    /// The size that relative sizes and sprites start from, in pixels.
    float FontSize = 28;
    /// Where sprite images come from: "<prefix><sheet>/<index>".
    std::string SpriteSource = "image://sprites/";
};

std::string ToQtRichText(std::string_view markup, const RichTextOptions& options = {});

/// Markup that draws `text` exactly as it is written, whatever tags it holds.
std::string LiteralText(std::string_view text);

/// Qt rich text that draws `text` as it is written in the colour `rgb` ("#RRGGBB"), each character (code point) with
/// its own alpha from `alphas`, 0 to 255; characters past the end of `alphas` are opaque. For text that fades in
/// one character after another.
std::string WithCharacterAlphas(std::string_view text, std::span<const std::uint8_t> alphas, std::string_view rgb);

} // namespace Platform
