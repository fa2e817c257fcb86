/*
 * Passes the locator and context on to the disposable base and fetches the currency animation
 * service for derived popups; the owner stays unnamed because nothing here reads it.
 */
#include "Core/Controller/Campaign/BaseCampaignController.h"

#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

BaseCampaignController::BaseCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                               Handle<IContext> context,
                                               const std::shared_ptr<IControllerListener>& /*owner*/) :
    DisposableBaseController(serviceLocator, std::move(context)),
    CurrencyAnimationService(serviceLocator->Get<ICurrencyAnimationService>())
{}

} // namespace Quadrel::Core
