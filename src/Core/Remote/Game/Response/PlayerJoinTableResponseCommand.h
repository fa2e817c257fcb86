/*
 * Declares the handler for a player joining the table, which does its work on the members that the
 * table-entry base provides.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

// The second base is inherited privately, so its helpers stay out of this class's interface.
class PlayerJoinTableResponseCommand final : public AbstractResponseCommand<PlayerJoinTableResponse>,
                                             TableEntryCommandBase
{
public:
    explicit PlayerJoinTableResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(PlayerJoinTableResponse& reply) override;
};

} // namespace Quadrel::Core
