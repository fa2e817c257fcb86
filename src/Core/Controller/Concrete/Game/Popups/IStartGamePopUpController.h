#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/GamePopups/IStartGamePopUpListener.h"
#include "Core/View/Interface/GamePopups/IStartGamePopUpView.h"

namespace Quadrel::Core {

enum class StartGamePopUpStates {
    Hide = 0,
    WaitingForTimer = 1,
    YouCanStart = 2,
    WaitingForOthers = 3,
    WaitingForOwner = 4,
    Rematch = 5,
    AboutToStart = 6,
    Preparing = 7
};
QUADREL_ENUM(StartGamePopUpStates, Hide, WaitingForTimer, YouCanStart, WaitingForOthers, WaitingForOwner, Rematch,
             AboutToStart, Preparing)

/// The key under which a classic table knows its pre-game popup.
class IStartGamePopUpController : public virtual Object
{
public:
    virtual StartGamePopUpStates CurrentState() const = 0;
    /// The countdown to the automatic start, with the leave button.
    virtual void ShowWaitForTimer() = 0;
    /// The owner's line with the leave and start buttons.
    virtual void ShowYouCanStart() = 0;
    /// The line that asks for more players, with the leave button.
    virtual void ShowWaitForOthers() = 0;
    /// The line that waits for the owner's start, with the leave button.
    virtual void ShowWaitForOwner() = 0;
};

} // namespace Quadrel::Core
