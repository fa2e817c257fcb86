#pragma once

#include "Packages/CorvaneCore/Text/NameValueCollection.h"

#include <string>
#include <string_view>

namespace Corvane::Core {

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

} // namespace Corvane::Core
