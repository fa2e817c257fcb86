/*
 * Gives its users one operation, saving an account and making it the session's.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Runtime/Object.h"

namespace Corvane::Authentication {

class IAuthenticationStore : public virtual Object
{
public:
    virtual void SaveAndSetSession(const AccountDetails& accountDetails) = 0;
};

} // namespace Corvane::Authentication
