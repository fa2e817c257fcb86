/*
 * Declares the factory that makes lobby messages understood while the lobby context lives,
 * alongside the common factory. Its ids are given as a compile-time list and as the keys of the
 * handler map, and the two have to name the same set. Only the map, merged with the extra
 * commands, reaches the base class.
 */
#pragma once

#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/ResponseFactory.h"

#include <array>

namespace Quadrel::Core {

/// The ids understood in the lobby context.
class MenuResponseFactory final : public ResponseFactory
{
public:
    // The same 25 ids as in PrepareCommandMap, grouped in another order. Adding a lobby message
    // takes three edits: the id here, the size, and a row in the map. If only the size grows, to
    // 26, the last element becomes 0 without a compile error.
    static constexpr std::array<int, 25> CommandIds{MessageId::JoinRoom,
                                                    MessageId::GetRoomData,
                                                    MessageId::GetRooms,
                                                    MessageId::LeaveRoom,
                                                    MessageId::Leaderboard,
                                                    MessageId::LeaderboardDaily,
                                                    MessageId::UsersInRoom,
                                                    MessageId::WeeklyLeaderboard,
                                                    MessageId::VedozoStart,
                                                    MessageId::VedozoLobbyLeave,
                                                    MessageId::VedozoMatchMake,
                                                    MessageId::VedozoMatchMakeResult,
                                                    MessageId::VedozoMatchMakeCancel,
                                                    MessageId::VedozoMatchMakeTimeout,
                                                    MessageId::VedozoRetry,
                                                    MessageId::VedozoRetryCancel,
                                                    MessageId::VedozoBuyOptions,
                                                    MessageId::VedozoBuyOptionsCancel,
                                                    MessageId::VedozoMiniPrize,
                                                    MessageId::VedozoFinalPrize,
                                                    MessageId::VuredEnter,
                                                    MessageId::VuredLeave,
                                                    MessageId::VuredPlayNow,
                                                    MessageId::VuredCancelPlayNow,
                                                    MessageId::ServerRestart};

    // Entries in extraCommands take the place of the lobby's own handler for the same id; left
    // out, the table is used as built.
    MenuResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                        std::shared_ptr<ISocketService> socketService, ResponseCommandMap extraCommands = {});

    static ResponseCommandMap PrepareCommandMap();
};

} // namespace Quadrel::Core
