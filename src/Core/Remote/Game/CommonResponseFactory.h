/*
 * Declares the factory whose message ids stay understood across every screen, next to the lobby or
 * table factory that comes and goes with its context. It describes the same set of ids twice:
 * CommandIds is a compile-time list, and PrepareCommandMap pairs each id with its handler. The
 * constructor works from the map alone, so the list by itself makes no message understood. A
 * change to the set therefore has to be made in both places, and a new id must first be looked for
 * in the other two factories.
 */
#pragma once

#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/ResponseFactory.h"

#include <array>

namespace Quadrel::Core {

// Which messages are understood depends on the screen context: the common factory serves the whole run, the lobby
// and table factories live with their context. The lobby and table factories never exist together, and neither
// shares an id with the common one.

/// The ids understood for the whole run.
class CommonResponseFactory final : public ResponseFactory
{
public:
    // The 45 ids are the keys of PrepareCommandMap in a different order, so compare the two as
    // sets and not by position. The size is written by hand: a 46th id does not compile until the
    // number is raised, but raising it without adding an id compiles and leaves a 0 at the end,
    // which would then pass for a message id. An id listed here without a row in the map gets no
    // handler.
    static constexpr std::array<int, 45> CommandIds{MessageId::Authenticate,
                                                    MessageId::JoinGame,
                                                    MessageId::CreateTable,
                                                    MessageId::ReturnToRoom,
                                                    MessageId::GameStartedByOwner,
                                                    MessageId::GetChips,
                                                    MessageId::Sit,
                                                    MessageId::QuickPlay,
                                                    MessageId::AddFriend,
                                                    MessageId::ApproveFriend,
                                                    MessageId::RemoveFriend,
                                                    MessageId::InvitedToTable,
                                                    MessageId::SendGift,
                                                    MessageId::FetchUserProfile,
                                                    MessageId::RoomInvitableUserListUpdate,
                                                    MessageId::PreviousWeekLeaderboard,
                                                    MessageId::RoomCardInfo,
                                                    MessageId::FriendsList,
                                                    MessageId::LevelUp,
                                                    MessageId::MobileMessage,
                                                    MessageId::DrawTile,
                                                    MessageId::ThrowTile,
                                                    MessageId::GoToDouble,
                                                    MessageId::GameEnd,
                                                    MessageId::Trump,
                                                    MessageId::SpectatorJoinedGame,
                                                    MessageId::PlayerLeftTable,
                                                    MessageId::GameStart,
                                                    MessageId::Announcement,
                                                    MessageId::FriendStatus,
                                                    MessageId::PlayerJoinTable,
                                                    MessageId::Stand,
                                                    MessageId::Gift,
                                                    MessageId::Achievement,
                                                    MessageId::AutoFeedback,
                                                    MessageId::VedozoEnter,
                                                    MessageId::VedozoGameResult,
                                                    MessageId::VedozoStartAnnouncement,
                                                    MessageId::VedozoEndAnnouncement,
                                                    MessageId::VedozoUserStatus,
                                                    MessageId::VedozoAnnouncementStatistics,
                                                    MessageId::VuredGameEnd,
                                                    MessageId::Ping,
                                                    MessageId::Maintenance,
                                                    MessageId::Legal};

    /// `extraCommands` adds handlers to the table, or replaces them; for the handlers' own tests.
    CommonResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                          std::shared_ptr<ISocketService> socketService, ResponseCommandMap extraCommands = {});

    // Returns a new map by value on each call, so a caller may change its copy without touching a
    // factory that is already built. Being static and public, it can be compared with CommandIds
    // without a service locator or a socket service.
    static ResponseCommandMap PrepareCommandMap();
};

} // namespace Quadrel::Core
