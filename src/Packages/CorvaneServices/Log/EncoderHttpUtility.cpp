#include "Packages/CorvaneServices/Log/EncoderHttpUtility.h"

#include <cctype>

namespace Corvane::Services {

std::string EncoderHttpUtility::Encode(std::string_view text) const
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string encoded;
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        if (std::isalnum(c) && c < 0x80)
            encoded += raw;
        else if (std::string_view("-_.!*()").find(raw) != std::string_view::npos)
            encoded += raw;
        else if (c == ' ')
            encoded += '+';
        else {
            encoded += '%';
            encoded += Digits[c >> 4];
            encoded += Digits[c & 0xF];
        }
    }
    return encoded;
}

} // namespace Corvane::Services
