#pragma once

#include "Core/Model/Rooms/RoomCardBase.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/RoomResponses.h"

namespace Quadrel::Core {

class IRoomsService;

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
