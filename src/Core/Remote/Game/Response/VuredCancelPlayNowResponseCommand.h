/*
 * Declares the handler for the reply to cancelling Vured matchmaking, which works on the mode's
 * model and popups.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VuredResponses.h"

namespace Quadrel::Core {

class IVuredPopupService;
class VuredModel;

class VuredCancelPlayNowResponseCommand final : public AbstractResponseCommand<VuredCancelPlayNowResponse>
{
public:
    explicit VuredCancelPlayNowResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredCancelPlayNowResponse& reply) override;

private:
    std::shared_ptr<VuredModel> _vured;
    // May be null; the model is updated all the same and no popup is shown.
    std::shared_ptr<IVuredPopupService> _popups;
};

} // namespace Quadrel::Core
