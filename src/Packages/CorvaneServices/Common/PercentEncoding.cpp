#include "Packages/CorvaneServices/Common/PercentEncoding.h"

#include <cctype>

namespace Corvane::Services {

std::string PercentEncode(std::string_view text, std::string_view kept)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        if ((c < 0x80 && std::isalnum(c)) || kept.find(raw) != std::string_view::npos) {
            encoded += raw;
            continue;
        }
        encoded += '%';
        encoded += Digits[c >> 4];
        encoded += Digits[c & 0xF];
    }
    return encoded;
}

} // namespace Corvane::Services
