#pragma once

#include "Core/View/Interface/Game/IBasicGameProfileView.h"
#include "Core/View/Interface/Game/IGiftFlightView.h"
#include "Core/View/Interface/Game/IGiftPlacement.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Quadrel::Core {

/// Where the table's seats and the spectators' bubble register their gift slots.
class IGiftAnimationController : public virtual IDisposable
{
public:
    /// The spectators' bubble's slot.
    virtual void SetGiftPlacement(std::shared_ptr<IGiftPlacement> spectatorPlacement) = 0;
    virtual void SetGiftPlacement(Handle<IBasicGameProfileView> seatView) = 0;
    virtual void AddGiftPlacement(std::shared_ptr<IGiftPlacement> placement) = 0;
};

} // namespace Quadrel::Core
