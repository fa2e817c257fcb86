#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Net/IWebResponse.h"

#include "Runtime/Enum.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Services {

/// The API gateway's category of a refusal, read from the "ERROR-CATEGORY" header.
enum class PbrError {
    AppConfigError = 0,
    AuthError = 1,
    AuthExpired = 2,
    AuthInvalidated = 3,
    AuthException = 4,
    InvalidAuthCode = 5,
    JwtConfigError = 6,
    Malformed = 7,
    NetworkTokenInvalid = 8,
    ServiceUnavailable = 9,
    Timeout = 10,
    Undefined = 11,
    None = 12,
};
QUADREL_ENUM(PbrError, AppConfigError, AuthError, AuthExpired, AuthInvalidated, AuthException, InvalidAuthCode,
             JwtConfigError, Malformed, NetworkTokenInvalid, ServiceUnavailable, Timeout, Undefined, None)

struct PbrErrorUtils
{
    static constexpr std::string_view ErrorCategoryHeader = "ERROR-CATEGORY";
    static constexpr std::string_view ErrorMessageHeader = "ERROR-MESSAGE";

    /// The response's category header, lower-cased, classified.
    static PbrError GetPbrError(const Core::IWebResponse& response);
    /// Exact and case-sensitive: no "pbr" prefix gives `None`, an unknown "pbr" category `Undefined`.
    static PbrError GetPbrError(const std::optional<std::string>& errorCategory);
    static bool IsRetryable(PbrError error);
};

struct AuthenticationFailedEventArgs
{
    AuthenticationFailedEventArgs(Services::PbrError error, std::optional<std::string> message) :
        PbrError(error), ErrorMessage(message.value_or(""))
    {}

    Services::PbrError PbrError;
    std::string ErrorMessage;
};

} // namespace Corvane::Services
