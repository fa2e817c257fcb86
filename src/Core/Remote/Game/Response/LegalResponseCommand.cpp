#include "Core/Remote/Game/Response/LegalResponseCommand.h"

#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Remote/PingResponse.h"

namespace Quadrel::Core {

LegalResponseCommand::LegalResponseCommand(const ServiceLocatorPtr& locator) :
    _legal(RequireService<TosPpModel>(locator, "the legal model"))
{}

void LegalResponseCommand::ExecuteCommand(LegalResponse& reply)
{
    _legal->Confirmed(reply.ErrorCode == ServerError::Ok);
}

} // namespace Quadrel::Core
