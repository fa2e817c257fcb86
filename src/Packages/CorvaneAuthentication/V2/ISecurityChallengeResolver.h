#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"

namespace Corvane::Authentication::V2 {

/// Answers a security challenge met outside the flow's own commands.
class ISecurityChallengeResolver : public virtual Object
{
public:
    virtual CommandTask<Services::SecurityLoginCredentials>
    ResolveSecurityChallenge(std::optional<Services::SecurityChallengeInfo> info,
                             std::optional<LoginCredentials> loginCredentials) = 0;
};

} // namespace Corvane::Authentication::V2
