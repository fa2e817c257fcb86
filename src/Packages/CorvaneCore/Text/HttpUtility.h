#pragma once

#include "Packages/CorvaneCore/Collections/KeyValueList.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Core {

/// Name-value pairs of a query string, repeated names kept in order; a pair without "=" has no name.
class NameValueCollection
{
public:
    using Entry = std::pair<std::optional<std::string>, std::string>;

    void Add(std::optional<std::string> name, std::string value)
    {
        _entries.emplace_back(std::move(name), std::move(value));
    }
    /// Every value under the name, in order.
    std::vector<std::string> GetValues(const std::optional<std::string>& name) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    /// The pairs as name "=" encoded value joined by "&"; a value without a name stands alone.
    std::string ToString() const;

private:
    std::vector<Entry> _entries;
};

/// URL and HTML escaping of texts (UTF-8), and the parsing of query strings.
struct HttpUtility
{
    /// The form encoding: letters, digits and "!()*-._" stay, a blank becomes "+", every other byte "%" with two
    /// lower-case hexadecimal digits.
    static std::string UrlEncode(std::string_view text);
    /// The same, with characters beyond ASCII as "%u" and four lower-case hexadecimal digits.
    static std::string UrlEncodeUnicode(std::string_view text);
    /// "+" becomes a blank, "%XX" a byte and "%uXXXX" a character; a "%" without valid digits stays.
    static std::string UrlDecode(std::string_view text);
    /// Only bytes at or below the blank and at or above 127 are escaped.
    static std::string UrlPathEncode(std::string_view text);

    static std::string HtmlEncode(std::string_view text);
    static std::string HtmlAttributeEncode(std::string_view text);
    /// The named references of HTML 4 and numeric references; anything else stays.
    static std::string HtmlDecode(std::string_view text);
    static std::string JavaScriptStringEncode(std::string_view text);

    /// After a leading "?" the text is HTML-decoded (so "&amp;" separates too), split at "&", and each piece cut at
    /// its first "=" into a decoded name and value.
    static NameValueCollection ParseQueryString(std::string_view query);

    /// The number of named references known to `HtmlDecode`.
    static std::size_t HtmlEntityCount();
};

/// The queries of absolute URIs, taken apart and extended without any encoding.
struct UriUtils
{
    /// Absent for a text that is no absolute URI. Pieces split at "&" and ";", each cut at its first "=".
    static std::optional<KeyValueList<std::string, std::string>> GetQueryInfoList(std::string_view uri);
    static std::string AddQueryInfoList(std::string_view uri, const KeyValueList<std::string, std::string>& list);
};

} // namespace Corvane::Core
