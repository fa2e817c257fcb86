#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Reversible encodings of bytes. Every decoder answers malformed input with an absent value.
namespace Platform {

/// Lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

std::string ToBase64(std::string_view bytes);
/// Requires the padding; skips white space.
std::optional<std::string> FromBase64(std::string_view text);

/// The alphabet with "-" and "_", without padding.
std::string ToBase64Url(std::string_view bytes);
/// Takes either alphabet, with or without padding.
std::optional<std::string> FromBase64Url(std::string_view text);

std::string Gzip(std::string_view bytes);
/// Also absent when the content would exceed `maxSize`.
std::optional<std::string> Gunzip(std::string_view compressed, std::size_t maxSize = std::size_t{64} << 20);

} // namespace Platform
