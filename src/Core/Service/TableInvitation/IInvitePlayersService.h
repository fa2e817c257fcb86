#pragma once

#include "Runtime/Object.h"

#include <cstdint>

namespace Quadrel::Core {

/// Who the user may invite to the table.
class IInvitePlayersService : public virtual Object
{
public:
    /// False for a player at the user's table or in the plus room; otherwise whether the player's chips are above
    /// the stake and below 50 times it (no upper bound when the room's `maxChips` is -1).
    virtual bool IsOtherPlayerEligibleForInvitation(std::int64_t userChips, std::int64_t uid,
                                                    std::int64_t maxChips) const = 0;
    /// Asks for the room's invitable players every 3 s between hands (at once too, when `startWithInvoke`); a running
    /// interval is replaced.
    virtual void StartInvitableUserInterval(bool startWithInvoke) = 0;
    virtual void CancelInvitableUserInterval() = 0;
};

} // namespace Quadrel::Core
