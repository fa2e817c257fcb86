#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVedozoLobbyListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnRulesButtonPressed() = 0;
    virtual void OnJoinTicketButtonPressed() = 0;
    virtual void OnJoinChipButtonPressed() = 0;
    virtual void OnPlayNowButtonPressed() = 0;
    /// A step prize's chest has opened, or there was no chest to open.
    virtual void OnChestOpenAnimationCompleted() = 0;
    /// The profile frame reached its new row, or could not move.
    virtual void OnProfileFrameMoveAnimComplete() = 0;
    virtual void OnFinalPrizeAnimationEnded() = 0;
    virtual void OnScrollAnimationFinished() = 0;
};

} // namespace Quadrel::Core
