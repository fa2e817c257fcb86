/*
 * Decides whether the race invitation may appear, puts it on top of the other views, and turns its
 * two buttons into a plain hide or an entry into the race. The check before a showing reads the
 * stored time of the last one, and the shown handler writes that time back, so both depend on the
 * same preference key. Loading makes this controller the view's listener, which is how the presses
 * arrive here. The showing and the play press are tracked through one helper.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoAnnouncementController.h"

#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Optimization/VedozoExperiment.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

VedozoAnnouncementController::VedozoAnnouncementController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                           const std::shared_ptr<IControllerListener>& owner,
                                                           CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _optimization(serviceLocator->Get<OptimizationServiceBase>()), _vedozo(serviceLocator->Get<IVedozoService>()),
    _tracking(serviceLocator->Get<ITrackService>()), _user(serviceLocator->Get<UserModel>()),
    _prefs(serviceLocator->Get<IPrefs>()), _requests(serviceLocator->Get<IRequestService>()),
    _campaigns(serviceLocator->Get<ICampaignService>())
{
    ViewName = Core::ViewName::VedozoAnnouncement;
}

// Every test can only refuse, so all of them must pass. A missing race service or experiment
// refuses the showing, while a missing campaign is no obstacle and simply skips its own check.
bool VedozoAnnouncementController::CanShow()
{
    if (!_vedozo || !_vedozo->IsVedozoActive() || _vedozo->IsUserJoinedVedozo())
        return false;
    if (_campaign && !_campaign->CanShow())
        return false;
    const auto experiment = _optimization ? _optimization->GetExperiment<VedozoExperiment>() : nullptr;
    if (!experiment || !experiment->IsActive)
        return false;
    // With no stored time the earliest date stands in, so the first showing passes the hour test.
    // After a showing at 10:00, 09:59 the next day is still refused and 10:00 is accepted.
    const DateTime shown =
        _prefs ? _prefs->GetData<DateTime>(Constants::PrefKeyVedozoAnnouncementLastShownTime, DateTime::MinValue())
               : DateTime::MinValue();
    return (DateTime::Now() - shown).TotalHours() >= HoursBetweenShowings;
}

Task<std::optional<ViewData>> VedozoAnnouncementController::LoadView()
{
    // Keeps the controller alive across the await, since the code after it hands out this as the
    // listener.
    const auto pin = Self(this);
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<IVedozoAnnouncementView>(Core::ViewName::VedozoAnnouncement, 0);
    if (const auto view = As<IVedozoAnnouncementView>(data.View.Lock()))
        view->SetListener(Handle<IVedozoAnnouncementListener>(this));
    co_return data;
}

void VedozoAnnouncementController::OnViewShown()
{
    BaseCampaignController::OnViewShown();
    // The time is stored on the actual showing and not when CanShow agrees, so an invitation that
    // never reached the screen does not use up the day.
    if (_prefs)
        _prefs->SetData(Constants::PrefKeyVedozoAnnouncementLastShownTime, DateTime::Now());
    Track("seen", "");
}

void VedozoAnnouncementController::OnCloseButtonPressed()
{
    Hide().Forget();
}

void VedozoAnnouncementController::OnPlayNowButtonPressed()
{
    const auto pin = Self(this);
    // The join family is set before the request leaves, so it is already in place when the server
    // answers.
    if (_vedozo)
        _vedozo->SetVedozoJoinFamily("popup");
    if (_requests)
        _requests->SendVedozoEnter();
    Track("click", "join");
    if (_campaigns)
        _campaigns->ExitLocation();
    Hide().Forget();
}

void VedozoAnnouncementController::Track(std::string phylum, std::string clazz) const
{
    if (!_tracking)
        return;
    // Without a race service the remaining time is tracked as 0 and the attribute stays empty;
    // without a user the genus is empty.
    _tracking->Track({.Counter = "popup",
                      .Kingdom = "vedozo_announcement_popup",
                      .Phylum = std::move(phylum),
                      .Class = std::move(clazz),
                      .Family = Runtime::Format("{0}", _vedozo ? _vedozo->RemainingTime() : 0),
                      .Genus = _user ? _user->Genus() : std::string(),
                      .Attribute = _vedozo ? _vedozo->GetTrackingAttribute() : std::string()});
}

} // namespace Quadrel::Core
