/*
 * Turns bytes into hexadecimal, Base64, URL-safe Base64 and gzip, and back again. The URL-safe
 * pair only swaps alphabet and padding and leaves the bit work to `ToBase64` and `FromBase64`.
 * Both gzip directions share the loop in `Drain`, which is handed zlib's `deflate` or `inflate` as
 * its step. Bad input to a decoder gives an absent value, whereas a zlib stream that cannot be set
 * up throws `CryptoException`.
 */
#include "Platform/Crypto/Encoding.h"

#include "Platform/Crypto/Crypto.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Platform {

namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;

// The outer remainder keeps a full group from gaining four signs: 6 characters get 2, 8 get (4 -
// 0) % 4 = 0.
void PadToGroups(std::string& base64)
{
    base64.append((4 - base64.size() % 4) % 4, '=');
}

// The stream only points into `input`, which must outlive it. The zeroed allocator fields select
// zlib's default allocators.
z_stream StreamOver(std::string_view input)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

/// Runs `step` until the stream ends, fails or outgrows `maxSize`.
std::optional<std::string> Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, std::size_t maxSize)
{
    std::string output;
    std::array<char, 16384> buffer;
    int status = Z_OK;
    // Output can pass `maxSize` by at most one buffer before the loop stops, and the final check
    // then rejects it. Truncated input ends the loop too, because zlib reports an error once it
    // can make no progress.
    while (status == Z_OK && output.size() <= maxSize) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = step(&stream, flush);
        output.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    return status == Z_STREAM_END && output.size() <= maxSize ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::string ToHex(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes) {
        // The mask drops the sign bits that a negative `char` drags in: 0xAF shifts to -6, and -6
        // & 0xF is 10, an "a".
        text += HexDigits[(byte >> 4) & 0xF];
        text += HexDigits[byte & 0xF];
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text)
{
    std::string bytes;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        unsigned char byte = 0;
        // A bad digit stops the parse early and leaves `text` non-empty, as an odd last digit
        // does, so both end in an absent value. Empty text decodes to empty bytes.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) {
            break;
        }
        bytes += static_cast<char>(byte);
    }
    return text.empty() ? std::optional(std::move(bytes)) : std::nullopt;
}

std::string ToBase64(std::string_view bytes)
{
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const char byte : bytes) {
        pending = (pending << 8) | static_cast<unsigned char>(byte);
        // The byte 0x4D gives 010011, "T", and leaves two bits, 01. These are shifted up to
        // 010000, "Q", and padding completes "TQ==".
        for (bits += 8; bits >= 6; bits -= 6) {
            text += Base64Digits[(pending >> (bits - 6)) & 0x3F];
        }
    }
    if (bits > 0) {
        text += Base64Digits[(pending << (6 - bits)) & 0x3F];
    }
    PadToGroups(text);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) {
        return std::nullopt;
    }
    // Only signs at the very end are taken off. One left anywhere else is not in the alphabet and
    // fails the lookup below.
    digits.resize(digits.size() - (digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0));

    std::string bytes;
    std::size_t pending = 0;
    int bits = 0;
    for (const char digit : digits) {
        const auto value = Base64Digits.find(digit);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        pending = (pending << 6) | value;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The cast keeps the low eight bits, so older ones may stay in `pending`. For "TQ" it
            // holds 19 * 64 + 16 = 1232, and 1232 >> 4 is 0x4D.
            bytes += static_cast<char>(pending >> bits);
        }
    }
    return bytes;
}

std::string ToBase64Url(std::string_view bytes)
{
    std::string text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text)
{
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Text that is already padded gains nothing here. A lone "A" becomes "A===", loses two signs
    // in `FromBase64` and is refused for the third.
    PadToGroups(standard);
    return FromBase64(standard);
}

std::string Gzip(std::string_view bytes)
{
    constexpr int memoryLevel = 8;
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY)) {
        throw CryptoException("Compression is not available.");
    }
    // All the input is present from the start, so `Z_FINISH` is right from the first step, and
    // `npos` lifts the size limit.
    auto compressed = Drain(stream, deflate, Z_FINISH, std::string::npos);
    deflateEnd(&stream);
    return std::move(compressed).value();
}

std::optional<std::string> Gunzip(std::string_view compressed, std::size_t maxSize)
{
    z_stream stream = StreamOver(compressed);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw CryptoException("Compression is not available.");
    }
    auto bytes = Drain(stream, inflate, Z_NO_FLUSH, maxSize);
    inflateEnd(&stream);
    return bytes;
}

} // namespace Platform
