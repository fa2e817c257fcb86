#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Authentication::V2 {

using AccountResult = Core::Result<AccountDetails, IdentityErrorInfo>;
using AccountSubmit = std::function<Task<AccountResult>(LoginCredentials)>;

/// The app's entry of a login identifier (an e-mail address as a rule). The flow completes with the first account
/// that a submitted identifier signs in, or with the app's cancel or failure; a submit that fails leaves it open.
class CorvaneAccountLoginFlowBase : public virtual Object
{
public:
    virtual void Cancel() = 0;
    virtual void Fail(std::optional<IdentityErrorInfo> errorInfo) = 0;
    virtual Task<AccountResult> SubmitIdentifier(std::optional<std::string> identifier) = 0;
};

} // namespace Corvane::Authentication::V2
