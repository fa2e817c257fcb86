#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class IVedozoService;

/// VedozoStart: the run after paying the entry fee; a refusal the lobby must show is announced.
class VedozoStartResponseCommand final : public AbstractResponseCommand<VedozoStartResponse>
{
public:
    explicit VedozoStartResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoStartResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

} // namespace Quadrel::Core
