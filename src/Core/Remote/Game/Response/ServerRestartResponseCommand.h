/*
 * Declares the handler that receives a parsed restart notice and writes it to a shared
 * ServerRestartModel.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/ServiceResponses.h"

namespace Quadrel::Core {

// A shared_ptr member needs no complete type, so the declaration is enough here.
class ServerRestartModel;

class ServerRestartResponseCommand final : public AbstractResponseCommand<ServerRestartResponse>
{
public:
    explicit ServerRestartResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(ServerRestartResponse& reply) override;

private:
    std::shared_ptr<ServerRestartModel> _restart;
};

} // namespace Quadrel::Core
