#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/BalanceResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class UserModel;

/// The user's balance, also at the user's seat. An error answer carries no amounts and changes nothing.
class GetChipsResponseCommand final : public AbstractResponseCommand<GetChipsResponse>
{
public:
    explicit GetChipsResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GetChipsResponse& reply) override;

private:
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ActiveGameModel> _game;
};

} // namespace Quadrel::Core
