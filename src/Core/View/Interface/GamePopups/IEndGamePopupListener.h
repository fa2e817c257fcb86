#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// What the player does on the result popup, and its countdown.
class IEndGamePopupListener : public virtual Object
{
public:
    virtual void OnClickNewGame() = 0;
    virtual void OnClickLeaveTable() = 0;
    virtual void OnLeaveTableForContinuousGame() = 0;
    /// Whole seconds left on the popup, reported each second.
    virtual void UpdateCountDown(int remaining) = 0;
};

} // namespace Quadrel::Core
