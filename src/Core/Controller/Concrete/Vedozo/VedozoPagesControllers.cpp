/*
 * Implements the race's rules and tutorial pages on a common base that ties them to the lobby. The
 * base checks the lobby before opening and, once the view is loaded, calls the virtual Close when
 * the lobby turns inactive. Each page loads its own view, listens to it and closes itself through
 * the context by its own interface. The tutorial's close button also opens the rules.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoPagesControllers.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Vedozo/VedozoLobbyController.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

VedozoPageController::VedozoPageController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                           Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), Vedozo(serviceLocator->Get<IVedozoService>())
{}

bool VedozoPageController::IsPreconditionsSatisfied() const
{
    const auto context = Context.Lock();
    // Both conditions are needed: the service must report an active lobby and its controller must
    // be open in this context. A context that can no longer be locked counts as no.
    return Vedozo && Vedozo->IsVedozoLobbyActive() && context && context->IsOpen<VedozoLobbyController>();
}

void VedozoPageController::OnViewLoaded()
{
    if (Vedozo)
        WhileLoaded.Add(Vedozo->OnLobbyStateChanged(), this, [this](bool isActive) {
            if (!isActive)
                Close();
        });
}

VedozoRulesController::VedozoRulesController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             Handle<IContext> context) :
    VedozoPageController(serviceLocator, std::move(context)), _tracking(serviceLocator->Get<ITrackService>()),
    _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::VedozoRulesView;
}

Task<std::optional<ViewData>> VedozoRulesController::LoadView()
{
    const auto pin = Self(this);
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<IVedozoRulesView>(Core::ViewName::VedozoRulesView, 0);
    if (const auto view = As<IVedozoRulesView>(data.View.Lock()))
        view->SetListener(Handle<IVedozoPageListener>(this));
    co_return data;
}

void VedozoRulesController::OnViewShown()
{
    // Called before the early return, so the inherited step also runs when nothing can be tracked.
    VedozoPageController::OnViewShown();
    if (!_tracking || !Vedozo)
        return;
    const auto user = Vedozo->GetVedozoUserData();
    // The phylum is the player's step as text, so step 3 is reported as 3, and 0 stands in when
    // there is no user data.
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

VedozoTutorialController::VedozoTutorialController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   Handle<IContext> context) :
    VedozoPageController(serviceLocator, std::move(context))
{
    ViewName = Core::ViewName::VedozoTutorial;
}

Task<std::optional<ViewData>> VedozoTutorialController::LoadView()
{
    const auto pin = Self(this);
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<IVedozoTutorialView>(Core::ViewName::VedozoTutorial, 0);
    if (const auto view = As<IVedozoTutorialView>(data.View.Lock()))
        view->SetListener(Handle<IVedozoPageListener>(this));
    co_return data;
}

void VedozoTutorialController::OnCloseButtonPressed()
{
    // Close may release this controller, and Context is still read after it.
    const auto pin = Self(this);
    Close();
    // Opened here and not in Close, so that only the button leads to the rules; when the lobby
    // turns inactive, the tutorial just closes.
    if (const auto context = Context.Lock())
        context->Open<IVedozoRulesController>();
}

void VedozoTutorialController::Close()
{
    if (const auto context = Context.Lock())
        context->Close<IVedozoTutorialController>();
}

} // namespace Quadrel::Core
