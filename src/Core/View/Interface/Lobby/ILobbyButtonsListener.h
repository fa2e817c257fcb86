#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The buttons that every lobby screen shares: the friends and leaderboard panels, settings and feedback.
class ILobbyButtonsListener : public virtual Object
{
public:
    virtual void OnFriendButtonPressed() = 0;
    virtual void OnLeaderboardButtonPressed() = 0;
    virtual void OnSettingsButtonPressed() = 0;
    virtual void OnFeedbackButtonPressed() = 0;
};

} // namespace Quadrel::Core
