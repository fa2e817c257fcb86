#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowBase.h"

namespace Corvane::Authentication {

/// Answers a security challenge for the first version's migration.
class ISecurityChallengeResolver : public virtual Object
{
public:
    virtual Task<LoginResult<Services::SecurityLoginCredentials>>
    ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                             std::optional<LoginCredentials> loginCredentials) = 0;
};

} // namespace Corvane::Authentication
