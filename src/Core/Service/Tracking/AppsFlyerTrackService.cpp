/*
 * Passes marketing events to the user-acquisition tracker and turns incoming attribution deep
 * links into the game's own links. The public tracking methods end in `TrackCustomEvent`, which
 * looks up the tracker; `TrackEventOnce` also consults the event cache. Authentication identifies
 * the player to the SDK, sends two events and requests the invite link, whose answer arrives later
 * through the listener and fills `_inviteUrl`. Deep links take a separate path: the constructor
 * subscribes to the kit's handler, and a link that can be translated is raised through
 * `_linkReceived`.
 */
#include "Core/Service/Tracking/AppsFlyerTrackService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/Tracking/AppsFlyerConstants.h"
#include "Core/Service/Tracking/AttributionDeepLinks.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneUserAcquisition/IAttributionSdk.h"
#include "Packages/CorvaneUserAcquisition/UATracker.h"
#include "Platform/Json/JsonValue.h"

namespace Quadrel::Core {

namespace UA = Corvane::Metrics::UserAcquisition;

AppsFlyerTrackService::AppsFlyerTrackService(AppsFlyerTrackServices services) :
    _services(std::move(services)), _cache(_services.Prefs)
{
    if (_services.Corvane)
        _deepLinks.Add(_services.Corvane->OnDeeplinkReceivedHandler(), this,
                       &AppsFlyerTrackService::OnDeepLinkReceived);
}

void AppsFlyerTrackService::TrackCustomEvent(std::string_view eventName,
                                             std::vector<std::pair<std::string, std::string>> parameters)
{
    // Without a kit or a tracker the event is dropped; nothing is queued here for a later attempt.
    const auto tracker = _services.Corvane ? _services.Corvane->UATracker() : nullptr;
    if (tracker)
        tracker->TrackCustomEvent(std::string(eventName), std::move(parameters));
}

void AppsFlyerTrackService::TrackEvent(std::string_view eventName)
{
    TrackCustomEvent(eventName, {});
}

void AppsFlyerTrackService::TrackEventOnce(std::string_view eventName, std::string_view uniqueKey)
{
    // The mark belongs to the pair of unique key and event: "42" with "login" is stored as
    // "42login", so the same event can still be sent once for "43".
    const std::string key = std::string(uniqueKey) + std::string(eventName);
    if (_cache.IsEventTrackedBefore(key))
        return;
    TrackEvent(eventName);
    // Marked after the send, so an exception from the tracker leaves the event unmarked and a
    // later call tries again.
    _cache.SetEventAsTracked(key);
}

void AppsFlyerTrackService::TrackPurchase(std::string_view eventName, std::string_view price,
                                          std::string_view currencyCode, std::string_view transactionId)
{
    // The one transaction id fills both the receipt and the order parameter.
    TrackCustomEvent(eventName, {{"af_revenue", std::string(price)},
                                 {"af_currency", std::string(currencyCode)},
                                 {"af_receipt_id", std::string(transactionId)},
                                 {"af_order_id", std::string(transactionId)}});
    Logger::Info("AppsFlyerTrackService::TrackPurchase; {0} : {1}", price, currencyCode);
}

void AppsFlyerTrackService::TrackAdMonetization(std::string_view revenue, std::string_view currency)
{
    TrackCustomEvent(AppsFlyerKey::AdMonetization,
                     {{"af_revenue", std::string(revenue)}, {"af_currency", std::string(currency)}});
}

void AppsFlyerTrackService::OnUserAuthenticated(std::string_view eventName, std::string_view vyid, std::string_view)
{
    Logger::Info("Apps flyer user auth method client id: {0}", vyid);
    // The player's id and custom data are set before the events below are sent. Without an SDK
    // this step is skipped, but the events and the invite link are still attempted.
    if (_services.Sdk) {
        _services.Sdk->SetCustomerUserId(std::string(vyid));
        UA::OptionalStringMap data;
        data.Set(std::string(AppsFlyerApp::VyidKey), std::string(vyid));
        // With no client id source the data carries "0".
        data.Set(std::string(AppsFlyerApp::ClientIdKey), std::to_string(_services.ClientId ? _services.ClientId() : 0));
        _services.Sdk->SetAdditionalData(data);
    }
    TrackEvent(AppsFlyerKey::AppOpen);
    TrackEvent(eventName);
    GenerateInviteLink(vyid);
}

void AppsFlyerTrackService::GenerateInviteLink(std::string_view referrer)
{
    // A link already held is kept and no second one is requested. A failed request leaves
    // `_inviteUrl` empty, so the next authentication asks again.
    if (!_inviteUrl.empty())
        return;
    Logger::Info("[AppsFlyerService]::GenerateInviteLink  Referrer: {0}", referrer);
    UA::StringMap parameters;
    parameters.Set("Channel", "mobile_share");
    parameters.Set("Campaign", "invite_and_win");
    parameters.Set("deep_link_sub1", std::string(referrer));
    parameters.Set("af_sub1", std::string(referrer));
    // The template has to be in place before the link is requested below.
    if (_services.Sdk)
        _services.Sdk->SetAppInviteOneLinkId(_services.InviteTemplateId);
    UA::UATracker::GenerateInviteUrl(
        parameters,
        UA::InviteLinkListener{
            .OnInviteLinkGenerated = Weak(this, [this](std::string link) { OnInviteLinkGenerated(std::move(link)); }),
            .OnInviteLinkGeneratedFailure =
                Weak(this, [this](std::string error) { OnInviteLinkGeneratedFailure(std::move(error)); })});
}

void AppsFlyerTrackService::OnInviteLinkGenerated(std::string link)
{
    Logger::Info("[AppsFlyerTrackService]::[onInviteLinkGenerated] link: {0}", link);
    _inviteUrl = std::move(link);
}

void AppsFlyerTrackService::OnInviteLinkGeneratedFailure(std::string error)
{
    Logger::Info("[AppsFlyerTrackService]::[onInviteLinkGeneratedFailure] error: {0}", error);
}

void AppsFlyerTrackService::OnOpenStoreLinkGenerated(std::string link)
{
    Logger::Info("[AppsFlyerTrackService]::[onOpenStoreLinkGenerated] link: {0}", link);
}

void AppsFlyerTrackService::OnDeepLinkReceived(const UA::AttributionDeepLinkEventArgs& args)
{
    Logger::Info("[AppsFlyerTrackService]::OnAppsFlyerDeepLinkReceived");
    try {
        // The round trip through text converts the SDK's deep link into the platform's JSON type,
        // which `GameLinkOf` reads. Anything but a JSON object is passed on as null and yields no
        // link.
        const auto parameters = Platform::JsonValue::Parse(Corvane::Core::Json::Serialize(args.DeepLink));
        const auto link = AttributionDeepLinks::GameLinkOf(parameters.IsObject() ? &parameters.AsObject() : nullptr);
        if (!link)
            return;
        // The inner handler keeps an exception thrown by a subscriber apart from the parsing
        // errors caught below; neither reaches the SDK's event.
        try {
            _linkReceived.Raise(*link);
        } catch (const std::exception& error) {
            Logger::Error("[AppsFlyerTrackService]::ProcessDeepLink Error parsing deepLinkParams {0}", error.what());
        }
    } catch (const std::exception& error) {
        Logger::Error("[AppsFlyerTrackService]::OnAppsFlyerDeepLinkReceived Error parsing DeepLinkEventArgs {0}",
                      error.what());
    }
}

} // namespace Quadrel::Core
