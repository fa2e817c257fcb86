/*
 * Declares the handler for the message that no opponent was found in time; it needs the tournament
 * service alone, and passes the event on without reading more than the result code.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class IVedozoService;

/// VedozoMatchMakeTimeout.
class VedozoMatchMakeTimeoutCommand final : public AbstractResponseCommand<VedozoMatchMakeTimeoutResponse>
{
public:
    explicit VedozoMatchMakeTimeoutCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoMatchMakeTimeoutResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

} // namespace Quadrel::Core
