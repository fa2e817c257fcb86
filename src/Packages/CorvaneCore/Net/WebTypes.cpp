#include "Packages/CorvaneCore/Net/WebTypes.h"

#include "Runtime/Strings.h"

namespace Corvane::Core {

std::string WireName(WebMethod method)
{
    return ToUpper(EnumName(method));
}

HtmlStatus HtmlStatusUtils::ToHtmlStatus(int code)
{
    const auto status = static_cast<HtmlStatus>(code);
    return IsDefined(status) ? status : HtmlStatus::Undefined;
}

HtmlStatusCategory HtmlStatusUtils::ToHtmlStatusCategory(int code)
{
    if (code < 0)
        return HtmlStatusCategory::Undefined;
    if (code == 0)
        return HtmlStatusCategory::Empty;
    const auto category = static_cast<HtmlStatusCategory>(code / 100 * 100);
    return IsDefined(category) && category != HtmlStatusCategory::Empty ? category : HtmlStatusCategory::Undefined;
}

HtmlStatusCategory HtmlStatusUtils::ToHtmlStatusCategory(HtmlStatus status)
{
    return ToHtmlStatusCategory(static_cast<int>(status));
}

bool HtmlStatusUtils::IsRetryable(HtmlStatus status)
{
    return status == HtmlStatus::BadGateway || status == HtmlStatus::ServiceUnavailable ||
           status == HtmlStatus::GatewayTimeout;
}

} // namespace Corvane::Core
