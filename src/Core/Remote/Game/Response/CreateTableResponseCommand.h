#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

/// Seats the user alone at the private table it made, or undoes what the create-table screen prepared.
class CreateTableResponseCommand final : public AbstractResponseCommand<CreateTableResponse>, TableEntryCommandBase
{
public:
    explicit CreateTableResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(CreateTableResponse& reply) override;
    /// The create request must end, or its caller waits for ever.
    std::shared_ptr<CreateTableResponse> ReplyForUnreadableMessage() override { return Refusal(); }
};

} // namespace Quadrel::Core
