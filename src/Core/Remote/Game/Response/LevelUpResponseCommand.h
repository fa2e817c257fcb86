#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/BalanceResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class ILevelService;
class UserModel;

/// The user's new level, at the user's seat and in the level service.
class LevelUpResponseCommand final : public AbstractResponseCommand<LevelUpResponse>
{
public:
    explicit LevelUpResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(LevelUpResponse& reply) override;

private:
    std::shared_ptr<ILevelService> _level;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
