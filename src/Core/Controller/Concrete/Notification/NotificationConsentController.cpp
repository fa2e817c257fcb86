/*
 * Decides whether the consent popup may appear, loads it, and closes it on a grant or on the
 * player's wish. CanShow combines the permission, the time of the last showing and the campaign;
 * LoadView then renews the stored time. An approval goes to the platform handler, whose callback
 * returns to OnAuthorized, either from the request itself or from a pause event passed on after
 * loading. Services may be missing, so each is checked before use.
 */
#include "Core/Controller/Concrete/Notification/NotificationConsentController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

NotificationConsentController::NotificationConsentController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                             const std::shared_ptr<IControllerListener>& owner,
                                                             CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _notifications(serviceLocator->Get<IPushNotificationService>()),
    _appEvents(serviceLocator->Get<IApplicationEventHandler>()), _prefs(serviceLocator->Get<IPrefs>()),
    _user(serviceLocator->Get<UserModel>()), _track(serviceLocator->Get<ITrackService>())
{
    ViewName = Core::ViewName::NotificationConsentView;
    // The controller owns the handler, and the handler keeps this callback; Weak avoids a strong
    // reference back, which would keep both alive in a cycle.
    _platform =
        INotificationConsentPlatformHandler::GetPlatformHandler(_notifications, Weak(this, [this] { OnAuthorized(); }));
}

NotificationConsentController::~NotificationConsentController() = default;

bool NotificationConsentController::CanShow()
{
    // Without a notification service the permission counts as authorized, so the popup stays away
    // when there is nothing to ask.
    const NotificationPermissionStatus permission =
        _notifications ? _notifications->GetPermissionStatus() : NotificationPermissionStatus::Authorized;
    if (permission == NotificationPermissionStatus::Authorized) {
        Logger::Info("[NotificationConsentController]::CanShow perm: {0}", EnumName(permission));
        return false;
    }
    // With no stored time, or no preferences, the earliest date stands in and the waiting time
    // counts as over.
    const DateTime lastShown =
        _prefs ? _prefs->GetData<DateTime>(Constants::PrefKeyNotificationConsent, DateTime::MinValue())
               : DateTime::MinValue();
    // A clock set back gives a negative span, which waits until the stored moment is seven days past.
    const bool isSatisfy = (DateTime::Now() - lastShown).TotalDays() > DaysBetweenAsks;
    Logger::Info("[NotificationConsentController]::CanShow: perm: {0}, isSatisfy: {1}", EnumName(permission),
                 isSatisfy);
    // The campaign is asked only once the time rule holds. The comparison is strict: 6.9 or
    // exactly 7.0 days after the last showing gives false, 7.1 gives true. Without a campaign the
    // time rule alone decides.
    return isSatisfy && (!_campaign || _campaign->CanShow());
}

Task<std::optional<ViewData>> NotificationConsentController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<INotificationConsentView>(Core::ViewName::NotificationConsentView);
    // The time is stored once the view request has returned, before any answer, so closing or
    // refusing does not shorten the wait. Save follows at once rather than leaving the new time to
    // a later save.
    if (_prefs) {
        _prefs->SetData(Constants::PrefKeyNotificationConsent, DateTime::Now());
        _prefs->Save();
    }
    if (const auto view = As<INotificationConsentView>(data.View.Lock())) {
        view->SetListener(Handle<INotificationConsentPopupListener>(this));
        view->SetData(_user ? _user->GetName() : "");
    }
    co_return data;
}

void NotificationConsentController::OnViewLoaded()
{
    // Pause events matter only while the popup is loaded, so the subscription goes into
    // WhileLoaded. Both pausing and resuming are passed on.
    if (_appEvents)
        WhileLoaded.Add(_appEvents->ApplicationPause(), this, [this](bool paused) {
            if (_platform)
                _platform->OnAppPause(paused);
        });
    Track("see", "");
}

void NotificationConsentController::OnViewUnloadStarted() {}

void NotificationConsentController::OnApproveButtonPressed()
{
    Logger::Info("[NotificationConsentController]::OnApproveButtonPressed");
    // A grant may be reported during the call below and hide the popup; the pin keeps this object
    // alive until the click has been tracked.
    const auto pin = Self(this);
    if (_platform)
        _platform->OnApproveButtonPressed();
    Track("click", "accept");
}

void NotificationConsentController::OnAuthorized()
{
    Logger::Info("[NotificationConsentController]::PlatformHandlerOnAuthorized");
    // The handler may report one grant twice, for example from the request's answer and again on
    // resume; the check keeps a popup that is no longer active from being hidden again.
    if (IsActive())
        Hide().Forget();
}

void NotificationConsentController::OnCloseButtonPressed()
{
    Logger::Info("[NotificationConsentController]::OnCloseButtonPressed");
    // A repeated press, or the back key after closing, ends here and is not tracked as a second
    // close.
    if (!IsActive())
        return;
    Hide().Forget();
    Track("close", "");
}

void NotificationConsentController::Track(std::string phylum, std::string className) const
{
    if (!_track)
        return;
    _track->Track({.Counter = "popup",
                   .Kingdom = "notification_consent",
                   .Phylum = std::move(phylum),
                   .Class = std::move(className),
                   .Genus = _user ? _user->Genus() : ""});
}

} // namespace Quadrel::Core
