/*
 * Loads the rules page, makes this controller its listener and reports a tracking event each time
 * the page is shown. Both loading and closing hold the context or view only through handles that
 * are locked at the moment of use, so a context that is gone turns Close into a no-op.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoRulesController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Vedozo/VedozoLobbyController.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VedozoRulesController::VedozoRulesController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             Handle<IContext> context) :
    VedozoPageController(serviceLocator, std::move(context)), _tracking(serviceLocator->Get<ITrackService>()),
    _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::VedozoRulesView;
}

Task<std::optional<ViewData>> VedozoRulesController::LoadView()
{
    // Keeps the controller alive while the coroutine is suspended on the view.
    const auto pin = Self(this);
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<IVedozoRulesView>(Core::ViewName::VedozoRulesView, 0);
    if (const auto view = As<IVedozoRulesView>(data.View.Lock()))
        view->SetListener(Handle<IVedozoPageListener>(this));
    co_return data;
}

void VedozoRulesController::OnViewShown()
{
    VedozoPageController::OnViewShown();
    if (!_tracking || !Vedozo)
        return;
    const auto user = Vedozo->GetVedozoUserData();
    // The user's step is sent as text: step 3 gives "3", while missing user data gives "0" and so
    // reads the same as step 0.
    _tracking->Track({.Counter = "vedozo_race",
                      .Kingdom = "rules_screen_seen",
                      .Phylum = Runtime::Format("{0}", user ? user->Step : 0),
                      .Genus = _user ? _user->Genus() : std::string(),
                      .Attribute = Vedozo->GetTrackingAttribute()});
}

void VedozoRulesController::Close()
{
    if (const auto context = Context.Lock())
        context->Close<IVedozoRulesController>();
}

} // namespace Quadrel::Core
