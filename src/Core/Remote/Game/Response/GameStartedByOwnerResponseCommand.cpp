#include "Core/Remote/Game/Response/GameStartedByOwnerResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"

namespace Quadrel::Core {

GameStartedByOwnerResponseCommand::GameStartedByOwnerResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model"))
{}

void GameStartedByOwnerResponseCommand::ExecuteCommand(GameStartedByOwnerResponse& reply)
{
    // While the end-of-hand popup is still up, its remaining seconds are part of the server's countdown.
    const std::int64_t countdown = _game->GameState.Value() == ActiveGameModel::State::Starting
                                       ? reply.Countdown
                                       : std::abs(std::int64_t{reply.Countdown} - _game->RemainingEndGamePopUp);
    _game->StartCountdownForPlayers(
        static_cast<int>(std::min<std::int64_t>(countdown, std::numeric_limits<int>::max())));
}

} // namespace Quadrel::Core
