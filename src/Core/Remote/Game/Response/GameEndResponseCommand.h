#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/HandResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class ILevelService;
class IFacebookService;
class ISessionService;
class UserModel;

/// Ends the hand: every seat's chips and experience, the jackpot, the winner and the user's balance.
class GameEndResponseCommand final : public AbstractResponseCommand<GameEndResponse>
{
public:
    explicit GameEndResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GameEndResponse& reply) override;

private:
    void ApplySeatResult(const TablePlayerPtr& seat, const EndGamePlayers& result, bool isSafeEarned);

    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ISessionService> _session;
    std::shared_ptr<ILevelService> _level;
    std::shared_ptr<IFacebookService> _pictures;
};

} // namespace Quadrel::Core
