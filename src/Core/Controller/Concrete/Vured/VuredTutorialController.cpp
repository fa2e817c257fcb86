/*
 * Shows the Vured tutorial pages and keeps their countdown up to date. Loading makes this
 * controller the view's listener, then subscribes to the schedule's tick, and each tick passes its
 * text on to the view. The first showing step also reports that the tutorial was seen. Back closes
 * the screen through the context.
 */
#include "Core/Controller/Concrete/Vured/VuredTutorialController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vured/IVuredTimeManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VuredTutorialController::VuredTutorialController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                 Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _schedule(serviceLocator->Get<IVuredTimeManager>()),
    _localTracking(serviceLocator->Get<ILocalTrackingService>()), _tracking(serviceLocator->Get<ITrackService>()),
    _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::VuredTutorialView;
}

Task<std::optional<ViewData>> VuredTutorialController::LoadView()
{
    // Keeps the controller alive while the view loads, since the code after the wait hands this to
    // the view as its listener.
    const auto pin = Self(this);
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IVuredTutorialView>(Core::ViewName::VuredTutorialView);
    if (const auto view = As<IVuredTutorialView>(data.View.Lock()))
        view->SetListener(Handle<IVuredInfoListener>(this));
    co_return data;
}

void VuredTutorialController::OnViewLoaded()
{
    const auto view = ViewAs<IVuredTutorialView>();
    if (!view || !_schedule)
        return;
    WhileLoaded.Add(_schedule->OnVuredTick(), this, &VuredTutorialController::OnVuredTick);
    // Fills in the time at once, so the countdown is not left without text until the first tick
    // arrives.
    view->UpdateVuredTime(_schedule->TimeLeft());
}

void VuredTutorialController::OnViewShown()
{
    DisposableBaseController::OnViewShown();
    if (_tracking) {
        // A missing local tracking service or user leaves its field empty, and the event is still
        // sent.
        _tracking->Track({.Counter = "risky",
                          .Kingdom = _localTracking ? _localTracking->GetActivePath(1) : std::string(),
                          .Phylum = "tutorial_seen",
                          .Genus = _user ? _user->Genus() : std::string()});
    }
}

void VuredTutorialController::OnViewUnloadStarted() {}

void VuredTutorialController::OnBackButtonPressed()
{
    // The context is held weakly and may already be gone, in which case there is nothing to close.
    if (const auto context = Context.Lock())
        context->Close<IVuredTutorialController>();
}

void VuredTutorialController::OnVuredTick(const std::string& text)
{
    if (const auto view = ViewAs<IVuredTutorialView>())
        view->UpdateVuredTime(text);
}

} // namespace Quadrel::Core
