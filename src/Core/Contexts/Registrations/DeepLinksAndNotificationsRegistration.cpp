/*
 * Brings deep links and notifications together around one DeepLinkService. Links from the
 * attribution service and from application events are handed to it, and the remote notification
 * service is given it as well. Its factory holds one maker for each kind of link, and a maker
 * builds the operation from services looked up when the link arrives. The link service is
 * therefore built first, then its sources are connected, and the notification services come last.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Events/DeepLink/DeepLinkGiftByLinkEvent.h"
#include "Core/Remote/Events/DeepLink/DeepLinkNotificationKeyEvent.h"
#include "Core/Remote/Events/DeepLink/DeeplinkInviteByLinkEvent.h"
#include "Core/Remote/Web/WebSalts.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/ApplicationEvents/MonoApplicationEventHandler.h"
#include "Core/Service/CurrencyAnimation/CurrencyAnimationService.h"
#include "Core/Service/DeepLink/DeepLinkFactory.h"
#include "Core/Service/DeepLink/DeepLinkService.h"
#include "Core/Service/Notification/AndroidLocalNotificationService.h"
#include "Core/Service/Notification/MobileRemoteNotificationService.h"
#include "Core/Service/Notification/PushNotificationService.h"
#include "Core/Service/Partner/DeepLinkFizzoEvent.h"
#include "Core/Service/Partner/PartnerService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Sdks/ILocalNotifier.h"
#include "Platform/Sdks/IPushSdk.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core::Registrations {
namespace {

/// The push service's id of the app, and the system level that the host stands in for.
constexpr std::string_view PushAppIdSetting = "PushAppId";
constexpr std::string_view SystemLevelSetting = "AndroidSdkLevel";

} // namespace

// IAppsFlyerTrackService is optional here: if RegisterAnalytics has not added it by now,
// attribution links are not connected, and nothing connects them later. The application events are
// used without such a check and must already be registered.
void RegisterDeepLinksAndNotifications(const std::shared_ptr<Locator>& common)
{
    // The operations are made when their link arrives, by which time the popup manager is registered too.
    const Handle<Locator> services(common);
    // Turns a build function into a maker for the factory. The maker keeps a handle to the locator
    // and not a shared pointer, because the locator holds the link service, which holds the
    // factory and its makers; a shared pointer would close that circle and keep them all alive.
    const auto make = [services](auto build) -> DeepLinkFactory::Maker {
        return [services, build](const std::string& url) -> std::shared_ptr<DeepLinkEvent> {
            // The locator is locked for the length of one call, so it cannot go away while the
            // operation is being built. If it is already gone, the maker returns null in place of
            // an operation.
            const auto locator = services.Lock();
            // Each build function returns its own event type; the explicit conversion to the base
            // pointer lets one wrapper serve them all and gives both branches a common type.
            return locator ? std::shared_ptr<DeepLinkEvent>(build(*locator, url)) : nullptr;
        };
    };
    // Read once and copied into the gift maker, so each gift link handled in this run uses the
    // same salt, while the services beside it are looked up for each link.
    const std::string giftLinkSalt = WebSalts::FromSettings(Platform::Get<Platform::Settings>()).GiftLink;
    const auto deepLinks = New<DeepLinkService>(New<DeepLinkFactory>(DeepLinkFactory::Makers{
        .Fizzo = make([](Locator& locator, const std::string& url) {
            // The clock is passed as a callable, so the event gets the time at the moment it asks
            // and not the time at which the link arrived.
            return New<DeepLinkFizzoEvent>(
                DeepLinkFizzoEvent::Services{.Web = locator.Get<IWebService>(),
                                             .User = locator.Get<UserModel>(),
                                             .Partners = locator.Get<IPartnerService>(),
                                             .RemoteLogger = locator.Get<Kvr::RemoteLogging::IRemoteLogger>(),
                                             .Popups = locator.Get<IBasicPopupManager>(),
                                             .CurrencyAnimation = locator.Get<ICurrencyAnimationService>(),
                                             .PartnerSalt = Constants::Partner::FizzoHash(),
                                             .NowUnixSeconds = [] { return DateTime::UtcNow().ToUnixSeconds(); }},
                url);
        }),
        .NotificationKey = make([](Locator& locator, const std::string& url) {
            return New<DeepLinkNotificationKeyEvent>(url, locator.Get<ITrackService>(), locator.Get<UserModel>());
        }),
        .GiftByLink = make([giftLinkSalt](Locator& locator, const std::string& url) {
            return New<DeepLinkGiftByLinkEvent>(
                url, DeepLinkGiftByLinkEvent::Services{.User = locator.Get<UserModel>(),
                                                       .Web = locator.Get<IWebService>(),
                                                       .Popups = locator.Get<IBasicPopupManager>(),
                                                       .CurrencyAnimation = locator.Get<ICurrencyAnimationService>(),
                                                       .GiftLinkSalt = giftLinkSalt});
        }),
        .InviteByLink = make([](Locator& locator, const std::string& url) {
            return New<DeeplinkInviteByLinkEvent>(url, locator.Get<IWebService>());
        })}));
    common->Add<IDeepLinkService>(deepLinks);
    // Invitation and gift links made from attribution deep links join the other links.
    if (const auto attribution = common->Get<IAppsFlyerTrackService>())
        attribution->OnAppsflyerLinkReceived().AddForEventLifetime(
            deepLinks.get(), [links = deepLinks.get()](const std::string& link) { links->SetDeepLink(link); });
    // These links enter through OnApplicationDeepLinkActivated, while attribution links enter
    // through SetDeepLink. Both handlers hold a bare pointer to the link service, which relies on
    // the subscription being bound to that same object.
    const auto applicationEvents = common->Get<IApplicationEventHandler>();
    applicationEvents->OnDeepLinkActivated().AddForEventLifetime(
        deepLinks.get(),
        [links = deepLinks.get()](const std::string& url) { links->OnApplicationDeepLinkActivated(url); });

    const auto& settings = Platform::Get<Platform::Settings>();
    // Missing settings do not stop the registration: a host that sets the system level to 30
    // passes 30 on, and one that sets nothing passes 33.
    const auto remote = New<MobileRemoteNotificationService>(
        deepLinks, common->Get<UserModel>(), common->Get<UserBannedData>(), applicationEvents,
        MobileRemoteNotificationService::Options{.Sdk = Platform::Find<Platform::IPushSdk>(),
                                                 .AppId = settings.GetString(PushAppIdSetting, ""),
                                                 .SystemLevel =
                                                     static_cast<int>(settings.GetInt(SystemLevelSetting, 33))});
    const auto local = New<AndroidLocalNotificationService>(Platform::Find<Platform::ILocalNotifier>());
    // Only the combined service is registered. The remote and local parts have no entry of their
    // own in the locator and are reached through it.
    common->Add<IPushNotificationService>(New<PushNotificationService>(remote, local, applicationEvents));
}

} // namespace Quadrel::Core::Registrations
