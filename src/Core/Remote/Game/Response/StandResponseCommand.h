#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

/// A seat was left: the user's own seat ends the user's part in the table.
class StandResponseCommand final : public AbstractResponseCommand<StandResponse>, TableEntryCommandBase
{
public:
    explicit StandResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(StandResponse& reply) override;
};

} // namespace Quadrel::Core
