#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// Inviting people to the game, and the chips promised for an accepted invitation.
class IInviteService : public virtual Object
{
public:
    virtual std::string InviteUrl() const = 0;
    virtual std::int64_t InviteRewardAmount() const = 0;
    virtual void Invite() = 0;
    virtual void SetInviteReward(std::int64_t amount) = 0;
};

} // namespace Quadrel::Core
