#include "Packages/CorvaneServices/Common/PbrErrorUtils.h"

#include "Packages/CorvaneCore/Net/IWebResponse.h"

#include "Runtime/Strings.h"

#include <map>

namespace Corvane::Services {

namespace {

const std::map<std::string, PbrError, std::less<>>& PbrErrors()
{
    static const std::map<std::string, PbrError, std::less<>> table{
        {"pbr.auth.appnotfound", PbrError::AppConfigError},
        {"pbr.auth.appmisconfigured", PbrError::AppConfigError},
        {"pbr.auth.appnotverified", PbrError::AppConfigError},
        {"pbr.auth.networkappidnotfound", PbrError::AppConfigError},
        {"pbr.auth.networkappidnotmapped", PbrError::AppConfigError},
        {"pbr.auth.unavailable", PbrError::AppConfigError},
        {"pbr.auth.externalappauthdisabled", PbrError::AppConfigError},
        {"pbr.auth.multiplenetworkappidsnotsupported", PbrError::AppConfigError},
        {"pbr.auth.missingnetworkinfo", PbrError::AppConfigError},
        {"pbr.auth.jwknotfound", PbrError::JwtConfigError},
        {"pbr.auth.jwkproviderinvalidresponse", PbrError::JwtConfigError},
        {"pbr.auth.authcodenotfound", PbrError::InvalidAuthCode},
        {"pbr.auth.authcodeinvalid", PbrError::InvalidAuthCode},
        {"pbr.cancelled", PbrError::Timeout},
        {"pbr.timeout", PbrError::Timeout},
        {"pbr.upstream.unavailable", PbrError::ServiceUnavailable},
        {"pbr.overloaded", PbrError::ServiceUnavailable},
        {"pbr.request.malformed", PbrError::Malformed},
        {"pbr.requestdecodingexception", PbrError::Malformed},
        {"pbr.decompression.exception", PbrError::Malformed},
        {"pbr.response.malformed", PbrError::Malformed},
        {"pbr.malformedpath", PbrError::Malformed},
        {"pbr.auth.malformedauth", PbrError::Malformed},
        {"pbr.auth.userunknown", PbrError::AuthError},
        {"pbr.auth.expired", PbrError::AuthExpired},
        {"pbr.auth.invalidated", PbrError::AuthInvalidated},
        {"pbr.auth.signatureinvalid", PbrError::AuthError},
        {"pbr.auth.networktokeninvalid", PbrError::NetworkTokenInvalid},
        {"pbr.auth.refreshtokennotfound", PbrError::AuthError},
        {"pbr.auth.networknotsupported", PbrError::AuthError},
        {"pbr.auth.complianceauthdisabled", PbrError::AuthError},
        {"pbr.auth.exception", PbrError::AuthException},
    };
    return table;
}

} // namespace

PbrError PbrErrorUtils::GetPbrError(const Core::IWebResponse& response)
{
    auto category = response.GetHeader(ErrorCategoryHeader);
    if (category)
        category = Runtime::ToLower(*category);
    return GetPbrError(category);
}

PbrError PbrErrorUtils::GetPbrError(const std::optional<std::string>& errorCategory)
{
    if (!errorCategory || errorCategory->substr(0, 3) != "pbr")
        return PbrError::None;
    const auto found = PbrErrors().find(*errorCategory);
    return found == PbrErrors().end() ? PbrError::Undefined : found->second;
}

bool PbrErrorUtils::IsRetryable(PbrError error)
{
    return error == PbrError::ServiceUnavailable || error == PbrError::Timeout;
}

} // namespace Corvane::Services
