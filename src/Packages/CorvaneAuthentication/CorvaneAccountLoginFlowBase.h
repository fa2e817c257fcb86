#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Authentication {

using AccountSubmit = std::function<Task<Core::Result<AccountDetails, IdentityErrorInfo>>(LoginCredentials)>;

/// The first version's entry of a login identifier, which the app drives.
class CorvaneAccountLoginFlowBase : public virtual Object
{
public:
    using SubmitResult = Core::Result<AccountDetails, LoginEither>;

    virtual void Cancel() = 0;
    virtual void Fail(Core::TypedErrorInfoPtr<LoginEither> errorInfo) = 0;
    virtual Task<SubmitResult> SubmitIdentifier(std::optional<std::string> identifier) = 0;
};

} // namespace Corvane::Authentication
