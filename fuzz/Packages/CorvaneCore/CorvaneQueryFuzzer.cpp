// The link and query parsers take text from links that anybody can send: any input parses without a fault, and
// decoding what was encoded gives the text back.
#include "Packages/CorvaneCore/Text/HttpUtility.h"
#include "Packages/CorvaneCore/Text/UriUtils.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace Corvane::Core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const NameValueCollection query = HttpUtility::ParseQueryString(text);
    query.ToString();
    if (const auto list = UriUtils::GetQueryInfoList(text))
        UriUtils::AddQueryInfoList(text, *list);
    HttpUtility::HtmlDecode(text);
    HttpUtility::JavaScriptStringEncode(text);
    HttpUtility::UrlEncodeUnicode(text);
    HttpUtility::HtmlEncode(text);
    if (HttpUtility::UrlDecode(HttpUtility::UrlEncode(text)) != text)
        std::abort();
    HttpUtility::UrlPathEncode(text);
    return 0;
}
