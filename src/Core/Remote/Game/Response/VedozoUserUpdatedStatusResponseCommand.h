#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class IVedozoService;

/// VedozoUserStatus: the run, with rewards not yet collected; a run waiting for its final prize is announced.
class VedozoUserUpdatedStatusResponseCommand final : public AbstractResponseCommand<VedozoUserUpdatedStatusResponse>
{
public:
    explicit VedozoUserUpdatedStatusResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoUserUpdatedStatusResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

} // namespace Quadrel::Core
