#pragma once

#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/MarketingEventCache.h"
#include "Runtime/Subscriptions.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Metrics::UserAcquisition {
class IAttributionSdk;
struct AttributionDeepLinkEventArgs;
} // namespace Corvane::Metrics::UserAcquisition

namespace Quadrel::Core {

class ICorvaneService;
class IPrefs;

/// What the attribution tracking service works with.
struct AppsFlyerTrackServices
{
    std::shared_ptr<ICorvaneService> Corvane;
    std::shared_ptr<IPrefs> Prefs;
    /// The attribution SDK, for the calls past the user-acquisition tracker; may be absent.
    std::shared_ptr<Corvane::Metrics::UserAcquisition::IAttributionSdk> Sdk;
    /// The device's client id number, sent with the player's custom data.
    std::function<int()> ClientId;
    /// The template of the invite links.
    std::string InviteTemplateId = std::string(DefaultInviteTemplateId);

    static constexpr std::string_view DefaultInviteTemplateId = "Qjus";
};

/// Marketing events and purchases through the user-acquisition tracker (taken from the kit at each call), the
/// player's invite link, and the game's links made from the attribution SDK's deep links.
class AppsFlyerTrackService final : public IAppsFlyerTrackService
{
public:
    static constexpr std::string_view InviteTemplateSetting = "AttributionInviteTemplateId";

    explicit AppsFlyerTrackService(AppsFlyerTrackServices services);

    Event<std::string>& OnAppsflyerLinkReceived() override { return _linkReceived; }
    std::string InviteURL() const override { return _inviteUrl; }
    void TrackEvent(std::string_view eventName) override;
    void TrackEventOnce(std::string_view eventName, std::string_view uniqueKey) override;
    void TrackPurchase(std::string_view eventName, std::string_view price, std::string_view currencyCode,
                       std::string_view transactionId) override;
    void TrackAdMonetization(std::string_view revenue, std::string_view currency) override;
    void OnUserAuthenticated(std::string_view eventName, std::string_view vyid, std::string_view userId) override;

    void OnInviteLinkGenerated(std::string link) override;
    void OnInviteLinkGeneratedFailure(std::string error) override;
    void OnOpenStoreLinkGenerated(std::string link) override;

private:
    void TrackCustomEvent(std::string_view eventName, std::vector<std::pair<std::string, std::string>> parameters);
    void GenerateInviteLink(std::string_view referrer);
    void OnDeepLinkReceived(const Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs& args);

    AppsFlyerTrackServices _services;
    MarketingEventCache _cache;
    std::string _inviteUrl;
    Event<std::string> _linkReceived;
    Runtime::Subscriptions _deepLinks;
};

} // namespace Quadrel::Core
