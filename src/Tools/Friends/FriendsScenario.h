#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// The friends, invitation and notification popups as a player sees them, built from the real views and filled with
/// sample players. It talks to no server and lives until it is destroyed, which takes its views down.
class FriendsScenario final : public Runtime::Object
{
public:
    enum class Screen {
        Friends,
        /// The list opened from a room's table list, where the panel stands lower.
        FriendsInRoom,
        FriendsNone,
        /// A player of the social network who has not let the game see his friends: the list and the button that asks.
        FriendsAskingPermission,
        FriendsNoneAskingPermission,
        SendAndCollect,
        FriendRequest,
        TableInvitation,
        InviteFriends,
        NotificationConsent,
        ProfileStatistics,
        ProfileAchievements,
        ProfileGifts,
        ProfileReport,
        ProfileLevel,
        EmailLogin,
        EmailCode,
        EmailLinking,
        EmailLinked,
        EmailConsent,
        EmailLastStep
    };

    FriendsScenario();
    ~FriendsScenario() override;

    /// Completes once the screen's views have loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
