#pragma once

#include "Core/Remote/Web/Login/CredentialRequest.h"
#include "Core/Remote/Web/WebRequest.h"

#include <string>

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
