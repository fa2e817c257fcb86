/*
 * Copies a link piece by piece, replacing the values of secret query keys. For example,
 * "x?a=1&code=77" becomes "x?a=1&code=***".
 */
#include "Core/Service/DeepLink/LinkLogText.h"

#include <array>

namespace Quadrel::Core {

namespace {

constexpr std::array<std::string_view, 2> SecretKeys{"token", "code"};

bool IsSecretKey(std::string_view key)
{
    for (const std::string_view secret : SecretKeys) {
        if (key == secret)
            return true;
    }
    return false;
}

} // namespace

std::string MaskLinkSecrets(std::string_view link)
{
    const std::size_t query = link.find('?');
    if (query == std::string_view::npos)
        return std::string(link);
    std::string masked(link.substr(0, query + 1));
    std::size_t position = query + 1;
    // The bound includes the size, so a link that ends in "?" or "&" gets one last empty
    // parameter; substr allows a start equal to the size.
    while (position <= link.size()) {
        // With no further separator, find_first_of gives npos, which min cuts down to the link's
        // end.
        const std::size_t end = std::min(link.find_first_of("&#", position), link.size());
        const std::string_view parameter = link.substr(position, end - position);
        const std::size_t equals = parameter.find('=');
        if (equals != std::string_view::npos && IsSecretKey(parameter.substr(0, equals)))
            masked.append(parameter.substr(0, equals + 1)).append("***");
        else
            masked.append(parameter);
        if (end >= link.size())
            break;
        if (link[end] == '#') {
            masked.append(link.substr(end));
            break;
        }
        masked.push_back('&');
        position = end + 1;
    }
    return masked;
}

} // namespace Quadrel::Core
