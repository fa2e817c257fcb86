/*
 * A popup manager's contract: Initialize starts its work and the inherited Dispose ends it.
 */
#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

class IInGamePopupManager : public IDisposable
{
public:
    virtual void Initialize() = 0;
};

} // namespace Quadrel::Core
