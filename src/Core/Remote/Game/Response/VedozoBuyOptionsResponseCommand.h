/*
 * Declares the handler that passes a purchase's outcome to the tournament service.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class IVedozoService;

/// VedozoBuyOptions: an option bought, or its refusal.
class VedozoBuyOptionsResponseCommand final : public AbstractResponseCommand<VedozoBuyOptionsResponse>
{
public:
    explicit VedozoBuyOptionsResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoBuyOptionsResponse& reply) override;

private:
    // ExecuteCommand dereferences this without a null test, so the constructor must leave it set;
    // the handler keeps no other state.
    std::shared_ptr<IVedozoService> _vedozo;
};

} // namespace Quadrel::Core
