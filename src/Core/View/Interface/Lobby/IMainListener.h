#pragma once

#include "Core/Model/Rooms/RoomCardBase.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

class IMainListener : public virtual Object
{
public:
    virtual void OnPlayNowButtonPressed() = 0;
    virtual void OnRegularRoomsSelected() = 0;
    virtual void OnSpecialRoomSelected() = 0;
    virtual void OnRegularRoomCreateTableSelected() = 0;
    virtual void OnSpecialRoomCreateTableSelected() = 0;
    /// The Vured card's button: enter the timed mode's lobby.
    virtual void OnVuredSelected() = 0;
    /// The tournament card's button: enter the race's lobby.
    virtual void OnVedozoSelected() = 0;
    /// The continuous-play card's button: a table of the server's choosing, one hand after another.
    virtual void OnContinuousPlaySelected() = 0;
    /// The watch-and-play card's button: a rewarded advertisement, then a table.
    virtual void OnWatchAndPlayPlaySelected() = 0;
    virtual void OnCrossPromoButtonPressed(RoomCardId cardId) = 0;
    virtual void OnHowToPlayButtonPressed() = 0;
    /// The weekly top lists.
    virtual void OnLeaderboardButtonPressed() = 0;
    virtual void OnFriendsButtonPressed() = 0;
    virtual void OnSettingsButtonPressed() = 0;
    /// Nobody has touched the screen for a while.
    virtual void OnIdle() = 0;
};

} // namespace Quadrel::Core
