/*
 * Posts a stored uid, secret and token to one fixed path, with the method, encoding and log
 * suppression inherited from CredentialRequest.
 */
#pragma once

#include "Core/Remote/Web/Login/CredentialRequest.h"
#include "Core/Remote/Web/WebRequest.h"

#include <string>

namespace Quadrel::Core {

/// Renews a stored token set.
class FPTRefreshRequest final : public CredentialRequest
{
public:
    std::string EndPoint() const override { return "fpt/refresh"; }

    // Nothing here checks that the set is complete: a setter that is not called leaves its key
    // out.
    void SetUid(std::string value) { AddParameter("uid", std::move(value)); }
    void SetSecret(std::string value) { AddParameter("secret", std::move(value)); }
    void SetToken(std::string value) { AddParameter("token", std::move(value)); }
    void SetDeviceType(std::string value) { AddParameter("device_type", std::move(value)); }
    void SetDeviceId(std::string value) { AddParameter("device_id", std::move(value)); }
};

} // namespace Quadrel::Core
