/*
 * Brings the user's chips and tickets up to date with the server's balance. The user model is
 * always updated on success; the user's seat follows when there is a table model and the user sits
 * at it.
 */
#include "Core/Remote/Game/Response/GetChipsResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

GetChipsResponseCommand::GetChipsResponseCommand(const ServiceLocatorPtr& locator) :
    _user(RequireService<UserModel>(locator, "the user model")), _game(OptionalService<ActiveGameModel>(locator))
{}

void GetChipsResponseCommand::ExecuteCommand(GetChipsResponse& reply)
{
    if (reply.ErrorCode != ResultCode::Ok) {
        Logger::Warn("GetChipsResponseCommand; the balance was refused with {0}; it stays as it was", reply.ErrorCode);
        return;
    }
    // The seat keeps its own chip count, so it has to be set beside the user model or the two
    // would disagree.
    if (_game) {
        if (const TablePlayerPtr own = _game->GetPlayerFromUserId(_user->UserId.value_or("")))
            own->Chips = reply.Chips;
    }
    // Logged before the setters run, so the line shows the old balance next to the new one.
    Logger::Info("GetChipsResponseCommand; Update; User current chip: {0} and current ticket: {1}, Response chip: {2}, "
                 "ticket: {3}",
                 _user->Chips(), _user->Tickets(), reply.Chips, reply.Tickets);
    _user->SetChips(reply.Chips);
    _user->SetTickets(reply.Tickets);
}

} // namespace Quadrel::Core
