#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

/// The table itself follows as a join; the answer changes nothing.
class QuickPlayResponseCommand final : public AbstractResponseCommand<QuickPlayResponse>
{
public:
    explicit QuickPlayResponseCommand(const ServiceLocatorPtr&) {}

protected:
    void ExecuteCommand(QuickPlayResponse&) override {}
};

} // namespace Quadrel::Core
