/*
 * Passes the reply's position to the table model when the result code is Ok; on any other code the
 * command does nothing.
 */
#include "Core/Remote/Game/Response/TrumpResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

TrumpResponseCommand::TrumpResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model"))
{}

void TrumpResponseCommand::ExecuteCommand(TrumpResponse& reply)
{
    if (reply.ErrorCode == ResultCode::Ok)
        _game->TrumpShowed(reply.Position);
}

} // namespace Quadrel::Core
