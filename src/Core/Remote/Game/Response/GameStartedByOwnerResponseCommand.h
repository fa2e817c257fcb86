#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/HandResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class ActiveGameModel;

/// Starts the countdown to the next hand, shortened by what the end-of-hand popup still shows.
class GameStartedByOwnerResponseCommand final : public AbstractResponseCommand<GameStartedByOwnerResponse>
{
public:
    explicit GameStartedByOwnerResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(GameStartedByOwnerResponse& reply) override;

private:
    std::shared_ptr<ActiveGameModel> _game;
};

} // namespace Quadrel::Core
