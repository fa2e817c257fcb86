#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Quadrel::Core {

/// Proves an e-mail address linked to a social-network account, so that the account can sign in while the social
/// network is down. The token it obtains is a credential, held in memory only.
class ILoginWithEmailService : public virtual Object
{
public:
    Event<> OnLoginWithEmailProcessCancelled;
    Event<> OnLoginProcessCompleted;

    virtual bool IsDisabled() const = 0;
    virtual const std::string& GetEnteredEmail() const = 0;
    virtual Task<bool> IsEmailValid(std::string email) = 0;
    virtual Task<std::pair<bool, std::int32_t>> ValidateEmailCode(std::string code, std::string email) = 0;
    virtual Task<std::pair<bool, std::int32_t>> RequestCodeToEmail(std::string email) = 0;
    virtual void CancelLoginWithEmailProcess() = 0;
    virtual const std::optional<std::string>& MellicAccessToken() const = 0;
    virtual const std::optional<std::string>& EmailAddress() const = 0;
    virtual std::int32_t ConnectedMailCountToDevice() const = 0;
    virtual void SetConnectedMailCountToDevice(std::int32_t count) = 0;
};

} // namespace Quadrel::Core
