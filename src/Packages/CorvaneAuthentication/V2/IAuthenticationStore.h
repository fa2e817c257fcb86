#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Runtime/Object.h"

namespace Corvane::Authentication::V2 {

/// Keeps an account that was signed in outside the flow's own commands.
class IAuthenticationStore : public virtual Object
{
public:
    virtual void SaveAndSetSession(const AccountDetails& accountDetails) = 0;
};

} // namespace Corvane::Authentication::V2
