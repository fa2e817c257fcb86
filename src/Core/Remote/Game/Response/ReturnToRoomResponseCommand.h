/*
 * Declares the handler for the return from a table to its room, built on the table-entry base for
 * the game and user models.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

class ReturnToRoomResponseCommand final : public AbstractResponseCommand<ReturnToRoomResponse>, TableEntryCommandBase
{
public:
    explicit ReturnToRoomResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    // The reply's content is not used; its arrival is the whole signal.
    void ExecuteCommand(ReturnToRoomResponse& reply) override;
};

} // namespace Quadrel::Core
