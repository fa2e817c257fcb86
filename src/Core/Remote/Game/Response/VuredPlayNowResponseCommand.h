#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VuredResponses.h"

namespace Quadrel::Core {

class IVuredPopupService;
class VuredModel;

/// Matchmaking runs only after a successful answer; each refusal has its popup.
class VuredPlayNowResponseCommand final : public AbstractResponseCommand<VuredPlayNowResponse>
{
public:
    explicit VuredPlayNowResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredPlayNowResponse& reply) override;

private:
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<IVuredPopupService> _popups;
};

} // namespace Quadrel::Core
