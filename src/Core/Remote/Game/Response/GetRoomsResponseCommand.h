#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/RoomResponses.h"

namespace Quadrel::Core {

class IRoomsService;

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

} // namespace Quadrel::Core
