#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/RoomResponses.h"

namespace Quadrel::Core {

class CurrentRoomModel;
class IFacebookService;
class UserModel;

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

} // namespace Quadrel::Core
