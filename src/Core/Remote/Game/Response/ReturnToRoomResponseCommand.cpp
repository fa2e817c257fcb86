/*
 * Takes the user from the table back to the room, carrying the seat's chips over to the user
 * model.
 */
#include "Core/Remote/Game/Response/ReturnToRoomResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

void ReturnToRoomResponseCommand::ExecuteCommand(ReturnToRoomResponse&)
{
    // Read before Reset, after which the seat may no longer be found.
    if (const TablePlayerPtr own = _game->GetPlayerFromUserId(_user->UserId.value_or("")))
        _user->SetChips(own->Chips);
    _game->Reset();
    _game->ReturnToRoom();
}

} // namespace Quadrel::Core
