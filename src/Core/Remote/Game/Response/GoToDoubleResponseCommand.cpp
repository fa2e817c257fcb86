/*
 * Tells the table model that the seat named in the answer goes double.
 */
#include "Core/Remote/Game/Response/GoToDoubleResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

GoToDoubleResponseCommand::GoToDoubleResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model"))
{}

void GoToDoubleResponseCommand::ExecuteCommand(GoToDoubleResponse& reply)
{
    // A refusal changes nothing, and neither does a position where the model finds no player.
    if (reply.ErrorCode != ResultCode::Ok)
        return;
    if (const TablePlayerPtr seat = _game->GetPlayerFromPosition(reply.Position))
        _game->PlayerGoingDouble(seat);
}

} // namespace Quadrel::Core
