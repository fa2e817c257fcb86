#pragma once

#include "Core/Remote/Web/Login/CredentialRequest.h"
#include "Core/Remote/Web/WebRequest.h"

#include <string>

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
