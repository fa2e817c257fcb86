#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Exception.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

enum class ErrorType : std::int32_t {
    Default = 0,
    RestError = 1,
    FacebookSdkError = 2,
    FacebookLoginCancelled = 3,
    FacebookInviteCancelled = 4,
    FacebookInviteListEmpty = 5,
    LoginFailed = 6,
    LoginTimeout = 7,
    IapFraudError = 8,
    PurchaseCancelled = 9,
    PurchaseFailed = 10,
    RestrictedDevice = 11,
    UserBanned = 12,
    UserNotFound = 13,
    SiwaCancelled = 14,
    FeedbackLimitReached = 15,
    NoAdAvailable = 16,
    InvalidMail = 17,
    EmptyMessage = 18,
    DailyBonus = 19,
    TosPpRejected = 20,
    NoForcedUpdate = 21,
    FacebookLimitError = 22,
    IapBlacklistedError = 23,
    IapSuspendedError = 24,
    PartnerVerificationError = 25,
};
QUADREL_ENUM(ErrorType, Default, RestError, FacebookSdkError, FacebookLoginCancelled, FacebookInviteCancelled,
             FacebookInviteListEmpty, LoginFailed, LoginTimeout, IapFraudError, PurchaseCancelled, PurchaseFailed,
             RestrictedDevice, UserBanned, UserNotFound, SiwaCancelled, FeedbackLimitReached, NoAdAvailable,
             InvalidMail, EmptyMessage, DailyBonus, TosPpRejected, NoForcedUpdate, FacebookLimitError,
             IapBlacklistedError, IapSuspendedError, PartnerVerificationError)

/// Why an operation failed: a kind and, when the cause has words of its own, a message. Handed around as a value
/// (`ErrorPtr`) and never thrown here; its exception message stays empty.
class Error : public Runtime::Exception
{
public:
    explicit Error(ErrorType type = ErrorType::Default, std::optional<std::string> message = std::nullopt);
    ~Error() override;

    ErrorType Type() const { return _type; }
    /// The message when one was given, even an empty one; otherwise the localisation key of the kind.
    std::string ErrorMessage() const;
    /// "Type, message".
    virtual std::string ToString() const;

private:
    ErrorType _type;
    std::optional<std::string> _errorMessage;
};

using ErrorPtr = std::shared_ptr<const Error>;

} // namespace Quadrel::Core
