#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quadrel::Core {

/// Where an invitation went. A device without a share sheet copies it for the player to paste anywhere.
enum class InviteOutcome { Shared, Copied, NotShared };

/// Inviting people to the game, and the chips promised for an accepted invitation.
class IInviteService : public virtual Object
{
public:
    virtual std::string InviteUrl() const = 0;
    virtual std::int64_t InviteRewardAmount() const = 0;
    /// `done`, which may be empty, hears where the invitation went, in a later frame; nothing when nobody tells.
    virtual void Invite(std::function<void(InviteOutcome)> done) = 0;
    virtual void SetInviteReward(std::int64_t amount) = 0;
};

} // namespace Quadrel::Core
