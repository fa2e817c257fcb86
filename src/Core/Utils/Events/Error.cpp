/*
 * Turns a failure into text for display or for the log.
 */
#include "Core/Utils/Events/Error.h"

#include "Runtime/Format.h"

namespace Quadrel::Core {

Error::Error(ErrorType type, std::optional<std::string> message) : _type(type), _errorMessage(std::move(message)) {}

Error::~Error() = default;

std::string Error::ErrorMessage() const
{
    if (_errorMessage)
        return *_errorMessage;
    // Three kinds have their own key; the others, such as LoginFailed, share "generic_error".
    switch (_type) {
    case ErrorType::RestError: return "connection_lost_message";
    case ErrorType::IapFraudError: return "iap_fraud_verification_failed_2";
    case ErrorType::IapBlacklistedError: return "iap_fraud_verification_blacklisted_2";
    default: return "generic_error";
    }
}

std::string Error::ToString() const
{
    // Uses the stored optional, not ErrorMessage(), so the fallback key does not appear here.
    return Runtime::Format("{0}, {1}", _type, _errorMessage);
}

} // namespace Quadrel::Core
