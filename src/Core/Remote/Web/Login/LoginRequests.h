#pragma once

#include "Core/Remote/Web/WebRequest.h"

#include <string>

namespace Quadrel::Core {

/// The check before signing in: update announcements, the social network's state and the client's address.
class PreLoginRequest final : public WebRequest
{
public:
    PreLoginRequest(std::string version, std::string platform);

    HttpMethod Method() const override { return HttpMethod::Get; }
    ParameterEncoding Encoding() const override { return ParameterEncoding::UrlEncode; }
    std::string EndPoint() const override { return "pre_login"; }
};

/// A request whose parameters and reply both carry credentials, so that neither reaches the log.
class CredentialRequest : public WebRequest
{
public:
    HttpMethod Method() const override { return HttpMethod::Post; }
    ParameterEncoding Encoding() const override { return ParameterEncoding::UrlEncode; }
    bool ShouldLogRequest() const override { return false; }
    bool ShouldLogResponse() const override { return false; }
};

/// The web login: it answers with the web token and the game servers. A parameter is sent only when set.
class WebLoginRequest final : public CredentialRequest
{
public:
    std::string EndPoint() const override { return "login"; }

    void SetDeviceType(std::string value) { AddParameter("device_type", std::move(value)); }
    void SetDeviceId(std::string value) { AddParameter("device_id", std::move(value)); }
    void SetDeviceToken(std::string value) { AddParameter("device_token", std::move(value)); }
    void SetVersion(std::string value) { AddParameter("version", std::move(value)); }
    void SetUid(std::string value) { AddParameter("uid", std::move(value)); }
    void SetHash(std::string value) { AddParameter("hash", std::move(value)); }
    void SetOneSignalPlayerId(std::string value) { AddParameter("onesignal_player_id", std::move(value)); }
    void SetLoginType(std::string value) { AddParameter("login_type", std::move(value)); }
    void SetAccessToken(std::string value) { AddParameter("access_token", std::move(value)); }
    void SetAuthToken(std::string value) { AddParameter("auth_token", std::move(value)); }
    void SetIdentityToken(std::string value) { AddParameter("identity_token", std::move(value)); }
    void SetFpt(std::string value) { AddParameter("fpt", std::move(value)); }

    /// The lower-case hexadecimal MD5 of the device id followed by the login salt.
    static std::string HashOf(const std::string& deviceId, const std::string& salt);
};

/// A new token set for a social-network or e-mail account. The path follows the last token that was set.
class FPTRequest final : public CredentialRequest
{
public:
    std::string EndPoint() const override { return _endPoint; }

    void SetUid(std::string value) { AddParameter("uid", std::move(value)); }
    void SetDeviceType(std::string value) { AddParameter("device_type", std::move(value)); }
    void SetDeviceId(std::string value) { AddParameter("device_id", std::move(value)); }
    void SetAccessToken(std::string value);
    void SetAuthToken(std::string value);
    void SetEmail(std::string value) { AddParameter("email", std::move(value)); }
    void SetEmailToken(std::string value);

private:
    std::string _endPoint = "fpt/token/facebook";
};

/// Renews a stored token set.
class FPTRefreshRequest final : public CredentialRequest
{
public:
    std::string EndPoint() const override { return "fpt/refresh"; }

    void SetUid(std::string value) { AddParameter("uid", std::move(value)); }
    void SetSecret(std::string value) { AddParameter("secret", std::move(value)); }
    void SetToken(std::string value) { AddParameter("token", std::move(value)); }
    void SetDeviceType(std::string value) { AddParameter("device_type", std::move(value)); }
    void SetDeviceId(std::string value) { AddParameter("device_id", std::move(value)); }
};

} // namespace Quadrel::Core
