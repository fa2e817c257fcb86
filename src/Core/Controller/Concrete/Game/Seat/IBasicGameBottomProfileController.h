#pragma once

#include "Core/Controller/Concrete/Game/Seat/IBasicGameProfileController.h"

namespace Quadrel::Core {

/// The local player's seat, or the watched seat 0.
class IBasicGameBottomProfileController : public virtual IBasicGameProfileController
{
public:
    virtual void SetSpectatorPosition(bool isSpectator) = 0;
    /// Refreshes the chips from the server once the time-bonus chest's chips have flown in.
    virtual void GetOnTimeBonusAnimationEnded() = 0;
};

} // namespace Quadrel::Core
