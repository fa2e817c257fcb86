/*
 * Reports the server's answer on the legal texts to the legal model.
 */
#include "Core/Remote/Game/Response/LegalResponseCommand.h"

#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

LegalResponseCommand::LegalResponseCommand(const ServiceLocatorPtr& locator) :
    _legal(RequireService<TosPpModel>(locator, "the legal model"))
{}

void LegalResponseCommand::ExecuteCommand(LegalResponse& reply)
{
    // Called for refusals as well, with false, so the waiting step gets an answer.
    _legal->Confirmed(reply.ErrorCode == ResultCode::Ok);
}

} // namespace Quadrel::Core
