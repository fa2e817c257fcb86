/*
 * Works on the query of an absolute URI as raw text. One method cuts it into pairs, the other
 * appends pairs to it and rebuilds the whole URI. A text that does not parse gives nothing from
 * the first and comes back unchanged from the second.
 */
#include "Packages/CorvaneCore/Text/UriUtils.h"

#include "Platform/Net/Uri.h"

#include "Runtime/Strings.h"

namespace Corvane::Core {

std::optional<KeyValueList<std::string, std::string>> UriUtils::GetQueryInfoList(std::string_view uri)
{
    const auto parsed = Platform::Uri::TryParse(uri);
    if (!parsed)
        return std::nullopt;
    KeyValueList<std::string, std::string> list;
    const std::string query = Trim(parsed->Query, "?");
    for (const std::string& piece : Split(query, "&", EmptyParts::Drop)) {
        for (const std::string& part : Split(piece, ";", EmptyParts::Drop)) {
            // Leading "=" are cut first, so "=x" becomes the name "x" with an empty value. Only
            // the first remaining "=" separates: "c=2=3" gives "c" and "2=3".
            const std::string named = TrimStart(part, "=");
            const std::size_t equals = named.find('=');
            if (equals == std::string::npos)
                list.Add(named, "");
            else
                list.Add(named.substr(0, equals), named.substr(equals + 1));
        }
    }
    return list;
}

std::string UriUtils::AddQueryInfoList(std::string_view uri, const KeyValueList<std::string, std::string>& list)
{
    if (list.empty())
        return std::string(uri);
    auto parsed = Platform::Uri::TryParse(uri);
    if (!parsed)
        return std::string(uri);
    std::string query = parsed->Query;
    for (const auto& [name, value] : list) {
        if (!query.empty())
            query += '&';
        query.append(name).append("=").append(value);
    }
    parsed->Query = std::move(query);
    return parsed->ToString();
}

} // namespace Corvane::Core
