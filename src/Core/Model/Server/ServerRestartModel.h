#pragma once

#include "Core/Utils/IContextClearable.h"
#include "Runtime/Event.h"

namespace Quadrel::Core {

/// The game server's announcement of a restart for an update.
class ServerRestartModel final : public IContextClearable
{
public:
    /// Stores both values and raises `OnUpdated`.
    void SetData(int popupLoadingBarTime, int remainingTimeForUpdate)
    {
        PopupLoadingBarTime = popupLoadingBarTime;
        RemainingTimeForUpdate = remainingTimeForUpdate;
        OnUpdated.RaiseGuarded();
    }

    void ContextClear() override
    {
        PopupLoadingBarTime = 0;
        RemainingTimeForUpdate = 0;
    }

    /// Seconds the server-update screen's bar takes to fill.
    int PopupLoadingBarTime = 0;
    /// Seconds until the restart.
    int RemainingTimeForUpdate = 0;
    Event<> OnUpdated;
};

} // namespace Quadrel::Core
