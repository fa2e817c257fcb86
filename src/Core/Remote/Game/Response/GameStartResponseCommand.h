#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/HandResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IRequestService;
class UserModel;

/// Deals a new hand: resets the table's hand state, takes the user's tiles and starts the first turn.
class GameStartResponseCommand final : public AbstractResponseCommand<GameStartResponse>
{
public:
    /// A starter's first turn; the deal carries none.
    static constexpr TimeSpan FirstTurn = TimeSpan::FromSeconds(25);

    explicit GameStartResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GameStartResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IRequestService> _requests;
};

} // namespace Quadrel::Core
