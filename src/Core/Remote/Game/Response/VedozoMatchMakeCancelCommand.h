/*
 * Declares the handler that carries the server's answer to a cancel request into the tournament
 * service, which the constructor resolves once and the command then shares ownership of.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class IVedozoService;

/// VedozoMatchMakeCancel.
class VedozoMatchMakeCancelCommand final : public AbstractResponseCommand<VedozoMatchMakeCancelResponse>
{
public:
    explicit VedozoMatchMakeCancelCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoMatchMakeCancelResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

} // namespace Quadrel::Core
