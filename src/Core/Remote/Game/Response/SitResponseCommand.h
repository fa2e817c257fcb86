/*
 * Declares the handler that takes the server's answer to a sit request and moves the user into the
 * seat, using the models that TableEntryCommandBase looked up.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

class SitResponseCommand final : public AbstractResponseCommand<SitResponse>, TableEntryCommandBase
{
public:
    explicit SitResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(SitResponse& reply) override;
};

} // namespace Quadrel::Core
