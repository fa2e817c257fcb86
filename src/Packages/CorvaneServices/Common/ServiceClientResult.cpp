/*
 * Renders service results as text for ServiceClientResult::ToString. The helpers are ordinary
 * functions here because ServiceUtils.h includes ServiceClientResult.h, so the template's header
 * cannot include it in return.
 */
#include "Packages/CorvaneServices/Common/ServiceClientResult.h"

#include "Packages/CorvaneServices/Common/ServiceUtils.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"

namespace Corvane::Services {

namespace Detail {

std::string DescribeResult(bool success, const std::string& valueOrInfo, const Core::WebRequestBase* request,
                           const Core::IWebResponse* response, bool isRetryable)
{
    // A null request or response leaves its place in the text empty instead of failing.
    const std::string requestText =
        request ? Core::Json::Serialize(ServiceUtils::SanitizedLoggableData(*request)) : std::string();
    const std::string responseText =
        response ? Core::Json::Serialize(ServiceUtils::SanitizedLoggableData(*response)) : std::string();
    return Runtime::Format(success ? "Success: ResponseValue={0}, Request={1}, Response={2}, IsRetryable={3}"
                                   : "Error: Info={0}, Request={1}, Response={2}, IsRetryable={3}",
                           valueOrInfo, requestText, responseText, isRetryable);
}

std::string RedactedValue(const ResponseText& value)
{
    if (!value)
        return std::string();
    Core::Variant parsed = Core::Json::Deserialize(*value);
    if (parsed.IsNull())
        return *value;
    // Works on the freshly parsed tree, so the stored reply keeps its text. {"token":"abc","id":7}
    // is shown with "[Redacted]" as the token and 7 unchanged.
    ServiceUtils::Redact(parsed);
    return Core::Json::Serialize(parsed);
}

std::string RedactedValue(const Core::VariantMap& value)
{
    // Redact writes in place; without the copy, logging a result would destroy the tokens its
    // caller still needs.
    Core::Variant copy = value;
    ServiceUtils::Redact(copy);
    return Core::Json::Serialize(copy);
}

std::string ErrorInfoText(const Core::ErrorInfo<>& info)
{
    return info.ToString();
}

} // namespace Detail

} // namespace Corvane::Services
