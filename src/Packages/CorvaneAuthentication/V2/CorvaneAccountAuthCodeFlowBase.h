#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Authentication::V2 {

using CredentialsResult = Core::Result<LoginCredentials, IdentityErrorInfo>;
using CodeStatus = Core::Result<IdentityErrorInfo>;
using CredentialsSubmit = std::function<Task<CredentialsResult>(LoginCredentials)>;
using CodeRequest = std::function<Task<CodeStatus>()>;

/// The app's entry of a one-time code sent to an address.
class CorvaneAccountAuthCodeFlowBase : public virtual Object
{
public:
    virtual void Cancel() = 0;
    virtual const std::string& Identifier() const = 0;
    virtual bool VerificationOptional() const = 0;
    virtual Services::AuthContext Context() const = 0;
    virtual AuthenticationMethod AuthMethod() const = 0;
    virtual Task<CodeStatus> SubmitCode(std::optional<std::string> code) = 0;
    virtual Task<CodeStatus> ResendCode() = 0;
};

} // namespace Corvane::Authentication::V2
