#pragma once

#include "Core/Remote/Web/ResponseErrorHolder.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

/// The error codes of the e-mail calls.
enum class LinkingEmailErrorType {
    NoInstanceToVerify = 1,
    AlreadyInitialized = 2,
    EmailCannotBeVerified = 3,
    NoResponseFromMellic = 4,
    EmailAlreadyRegistered = 5,
    EmailNotFound = 6,
    TooManyRequests = 7,
};
QUADREL_ENUM(LinkingEmailErrorType, NoInstanceToVerify, AlreadyInitialized, EmailCannotBeVerified, NoResponseFromMellic,
             EmailAlreadyRegistered, EmailNotFound, TooManyRequests)

/// The message of a refused e-mail call: the code's name, or "generic_error" for a code that names none.
std::string LinkingEmailErrorMessage(int errorCode);

/// The reply of the e-mail calls that carry only the shared error object.
class EmailValidateResponse : public ResponseErrorHolder
{
public:
    void MapJson(Platform::JsonFields& json) { MapError(json); }
};

using LoginEmailValidateResponse = EmailValidateResponse;
using LinkingEmailValidateResponse = EmailValidateResponse;
using LinkingEmailInitiateResponse = EmailValidateResponse;
using LinkingEmailValidateTokenResponse = EmailValidateResponse;

class LoginWithEmailGetMailListResponse final : public ResponseErrorHolder
{
public:
    std::vector<std::string> Emails;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
