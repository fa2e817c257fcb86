#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

/// A player left the table; when that ended the hand, the pot goes to the seated user who stayed.
class PlayerLeftTableResponseCommand final : public AbstractResponseCommand<PlayerLeftTableResponse>,
                                             TableEntryCommandBase
{
public:
    explicit PlayerLeftTableResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(PlayerLeftTableResponse& reply) override;
};

} // namespace Quadrel::Core
