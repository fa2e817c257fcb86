/*
 * Declares the command that ends a room entry by reporting its result, with a refusal standing in
 * for an unreadable message so that the same path runs.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/RoomResponses.h"

namespace Quadrel::Core {

class CurrentRoomModel;
class IRoomsService;

class JoinRoomResponseCommand final : public AbstractResponseCommand<JoinRoomResponse>
{
public:
    explicit JoinRoomResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(JoinRoomResponse& reply) override;
    /// The enter request must end, or its caller waits for ever.
    std::shared_ptr<JoinRoomResponse> ReplyForUnreadableMessage() override { return Refusal(); }

private:
    // May be null; the result then goes to the rooms service alone.
    std::shared_ptr<CurrentRoomModel> _currentRoom;
    std::shared_ptr<IRoomsService> _rooms;
};

} // namespace Quadrel::Core
