#pragma once

#include "Core/Remote/Web/WebError.h"
#include "Core/Remote/Web/WebRequest.h"

#include <optional>
#include <string>
#include <string_view>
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

/// A GET of the e-mail API with its parameters in the query.
class EmailQueryRequest : public WebRequest
{
public:
    EmailQueryRequest(std::string endPoint, std::string_view name, std::string value);

    HttpMethod Method() const override { return HttpMethod::Get; }
    ParameterEncoding Encoding() const override { return ParameterEncoding::UrlEncode; }
    std::string EndPoint() const override { return _endPoint; }

private:
    std::string _endPoint;
};

class LoginWithEmailCheckRequest final : public EmailQueryRequest
{
public:
    explicit LoginWithEmailCheckRequest(std::string email) :
        EmailQueryRequest("link_email/check/login", "email", std::move(email))
    {}
};

class LoginWithEmailGetMailListRequest final : public EmailQueryRequest
{
public:
    explicit LoginWithEmailGetMailListRequest(std::string deviceId) :
        EmailQueryRequest("link_email/device/emails", "device_id", std::move(deviceId))
    {}
};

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

namespace Quadrel::Core {

class LinkingEmailCheckRequest final : public EmailQueryRequest
{
public:
    explicit LinkingEmailCheckRequest(std::string email) :
        EmailQueryRequest("link_email/check", "email", std::move(email))
    {}
};

class LinkingEmailInitiateRequest final : public FormRequest
{
public:
    explicit LinkingEmailInitiateRequest(std::string email) : FormRequest("link_email/initiate")
    {
        AddParameter("email", std::move(email));
    }
};

/// Registers the proven address with the e-mail token, a credential: the request stays out of the log.
class LinkingEmailValidateTokenRequest final : public FormRequest
{
public:
    explicit LinkingEmailValidateTokenRequest(std::string emailToken) : FormRequest("link_email/register")
    {
        AddParameter("email_token", std::move(emailToken));
    }
    bool ShouldLogRequest() const override { return false; }
};

} // namespace Quadrel::Core
