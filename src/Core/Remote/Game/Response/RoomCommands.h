#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Rooms/RoomCards.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/RoomResponses.h"

namespace Quadrel::Core {

class CurrentRoomModel;
class IFacebookService;
class IRoomsService;
class ISessionService;
class UserModel;

// The lobby's handlers. They fill the lobby's models and complete the rooms service's pending requests; the lobby
// screens follow the models' events.

class GetRoomsResponseCommand final : public AbstractResponseCommand<GetRoomsResponse>
{
public:
    explicit GetRoomsResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GetRoomsResponse& reply) override;

private:
    std::shared_ptr<IRoomsService> _rooms;
};

/// The tables of the current room, less the one the user sits at; placeholders when none is open.
class GetRoomDataResponseCommand final : public AbstractResponseCommand<GetRoomDataResponse>
{
public:
    explicit GetRoomDataResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GetRoomDataResponse& reply) override;

private:
    std::shared_ptr<CurrentRoomModel> _currentRoom;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IFacebookService> _pictures;
};

class JoinRoomResponseCommand final : public AbstractResponseCommand<JoinRoomResponse>
{
public:
    explicit JoinRoomResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(JoinRoomResponse& reply) override;
    /// The enter request must end, or its caller waits for ever.
    std::shared_ptr<JoinRoomResponse> ReplyForUnreadableMessage() override { return Refusal(); }

private:
    std::shared_ptr<CurrentRoomModel> _currentRoom;
    std::shared_ptr<IRoomsService> _rooms;
};

class LeaveRoomResponseCommand final : public AbstractResponseCommand<LeaveRoomResponse>
{
public:
    explicit LeaveRoomResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(LeaveRoomResponse& reply) override;

private:
    std::shared_ptr<CurrentRoomModel> _currentRoom;
    std::shared_ptr<ISessionService> _session;
    std::shared_ptr<LeaderboardCategories> _leaderboards;
};

/// The main menu's cards. A card whose data does not read is left out, and the list always reaches the rooms
/// service, whose pending card request the sign-in waits for.
class RoomCardInfoResponseCommand final : public AbstractResponseCommand<RoomCardInfoResponse>
{
public:
    explicit RoomCardInfoResponseCommand(const ServiceLocatorPtr& locator);

    static RoomCardId CardIdOf(std::string_view type);

protected:
    void ExecuteCommand(RoomCardInfoResponse& reply) override;
    /// An unreadable list is no cards.
    std::shared_ptr<RoomCardInfoResponse> ReplyForUnreadableMessage() override
    {
        return std::make_shared<RoomCardInfoResponse>();
    }

private:
    std::shared_ptr<IRoomsService> _rooms;
};

} // namespace Quadrel::Core
