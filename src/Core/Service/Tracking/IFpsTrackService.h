#pragma once

#include "Packages/CorvaneAnalytics/GamePhase.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The frame times of the running app, reported to the automatic analytics under the screen's game phase.
class IFpsTrackService : public virtual Object
{
public:
    /// True on the first call only, which puts the phase to the main menu.
    virtual bool OnStartInteractive() = 0;
    /// The screens say where the player is: the menus and the login screen, or a table.
    virtual void SetGamePhase(Corvane::Metrics::Analytics::GamePhase phase) = 0;
};

} // namespace Quadrel::Core
