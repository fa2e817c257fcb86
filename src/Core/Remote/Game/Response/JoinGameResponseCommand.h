#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

/// Places the user at a table: seats, spectators, the pot, and at a running hand the discards a spectator sees.
class JoinGameResponseCommand final : public AbstractResponseCommand<JoinGameResponse>, TableEntryCommandBase
{
public:
    explicit JoinGameResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(JoinGameResponse& reply) override;
};

} // namespace Quadrel::Core
