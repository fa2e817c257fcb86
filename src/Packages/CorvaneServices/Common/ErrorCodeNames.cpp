#include "Packages/CorvaneServices/Common/ErrorCodeNames.h"

#include <cctype>

namespace Corvane::Services {

std::string ToUpperSnake(std::string_view memberName)
{
    std::string code;
    for (std::size_t i = 0; i < memberName.size(); ++i) {
        const auto c = static_cast<unsigned char>(memberName[i]);
        if (i > 0 && std::isupper(c))
            code += '_';
        code += static_cast<char>(std::toupper(c));
    }
    return code;
}

std::string FromUpperSnake(std::string_view code)
{
    std::string name;
    bool upper = true;
    for (const char raw : code) {
        if (raw == '_') {
            upper = true;
            continue;
        }
        const auto c = static_cast<unsigned char>(raw);
        name += static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
        upper = false;
    }
    return name;
}

} // namespace Corvane::Services
