/*
 * Drives the offer-wall SDK and keeps the walls' status, queued rewards and promotion.
 * OnSdkObjectCreated hooks the SDK callbacks and Connect starts the connection; its success makes
 * the placements and sends the player's id, and only the accepted id raises the connection-success
 * event. ShowContent shows a ready wall, or requests it and leaves the showing to OnContentReady.
 * Separately, GetTapJoyStatusData runs a TapJoyStatusEvent, which writes back through
 * SetOpenStatus, AddRewards and SetCampaign. The tracking calls after a click share the id that
 * the click made.
 */
#include "Core/Service/TapJoy/TapJoyService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/TapJoy/TapJoyStatusEvent.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

using TapJoy::PlacementType;

namespace {

// Only the chips wall maps to "chip_shop"; every other value takes the ticket name.
std::string_view AnalyticsNameOf(PlacementType type)
{
    return type == PlacementType::ChipsOfferWall ? "chip_shop" : "ticket_shop";
}

} // namespace

// Wires up the triggers from the rest of the game, each only if its service was supplied. The
// SDK's own callbacks are left to OnSdkObjectCreated.
TapJoyService::TapJoyService(Services services) : _s(std::move(services))
{
    Log("", " Creating TapjoyService.");
    // Forced, so the fetch goes out even if another was sent within the last 59 seconds; it still
    // joins one that is in flight.
    if (_s.Products)
        _subscriptions.Add(_s.Products->OnMobileProductsReady, this, [this] { GetTapJoyStatusData(true).Forget(); });
    if (_s.RewardedAds)
        _consentAvailable.Add(_s.RewardedAds->OnTapjoyConsentAvailable(), this,
                              [this](GdprStatus status) { SetUserConsent(status); });
    if (_s.Campaigns)
        _subscriptions.Add(_s.Campaigns->OnLocationEntered(), this, [this](const std::vector<CampaignPtr>& campaigns) {
            const bool checks = std::ranges::any_of(campaigns, [](const CampaignPtr& campaign) {
                return campaign && campaign->Id == CampaignId::TapjoyCheckCampaign;
            });
            // Unforced, so entering locations in quick succession does not send a request each
            // time.
            if (checks)
                GetTapJoyStatusData(false).Forget();
        });
}

TapJoyService::~TapJoyService()
{
    Dispose();
}

void TapJoyService::Log(std::string_view operation, const std::string& message) const
{
    Logger::Info("[TapJoyService]::[{0}]: {1}", operation, message);
}

void TapJoyService::OnSdkObjectCreated()
{
    Log("OnSdkObjectCreated", "The offer-wall SDK object has been created.");
    // The exchange lets a repeated call return without subscribing twice, which would run each
    // callback twice. Dispose resets the flag, so a later call can subscribe again.
    if (!_s.Sdk || std::exchange(_sdkSubscribed, true))
        return;
    _sdkEvents.Add(_s.Sdk->OnContentShown, this, [this](const std::string& placement) {
        Log("OnContentShown", placement + " was shown");
        if (_onContentShown)
            _onContentShown(true, static_cast<int>(TapJoyStatusCode::Success));
    });
    _sdkEvents.Add(_s.Sdk->OnContentReady, this, [this](const std::string& placement) { OnContentReady(placement); });
    _sdkEvents.Add(_s.Sdk->OnContentDismissed, this, [this](const std::string& placement) {
        Log("OnContentDismissed", placement + " was dismissed");
        if (_onContentDismissed)
            _onContentDismissed();
    });
    // This is the point where listeners hear of success, not OnConnectSuccess: the SDK may be
    // connected while the player's id is still pending.
    _sdkEvents.Add(_s.Sdk->OnSetUserIdSuccess, this, [this] { _onConnectionSuccess.Raise(); });
    _sdkEvents.Add(_s.Sdk->OnSetUserIdFailure, this, [this](const std::string& message) {
        Log("OnSetUserIDFailure", "Can not set user id to Tapjoy. " + message);
        // Without the player's id the walls cannot pay: the caller hears a failed connection.
        ReportConnectionFailure();
    });
    _sdkEvents.Add(_s.Sdk->OnConnectSuccess, this, [this] { OnConnectSuccess(); });
    _sdkEvents.Add(_s.Sdk->OnConnectFailure, this,
                   [this](int code, const std::string& message) { OnConnectFailure(code, message); });
}

void TapJoyService::Connect()
{
    // This failure is raised directly and leaves _hasConnectionFailed alone, so each call made too
    // early is answered.
    if (!_isSdkInitialized || !_s.Sdk) {
        Logger::Error("[TapJoyService]::[Connect]: the offer-wall SDK object is not ready");
        _onConnectionFailed.Raise();
        return;
    }
    Log("Connect", "Connecting TapJoy.");
    // Each attempt starts with a clear flag, otherwise a failure after an earlier one would be
    // swallowed by ReportConnectionFailure.
    _hasConnectionFailed = false;
    _s.Sdk->Connect(_s.SdkKey);
}

void TapJoyService::OnConnectSuccess()
{
    _hasConnectionFailed = false;
    // Placements are made on the first success only; a reconnect finds the map filled and reuses
    // them. They come before SetUserId because its success tells listeners they may show a wall,
    // and ShowContent looks the wall up in this map.
    if (_placementsDict.empty()) {
        for (const PlacementType type : {PlacementType::TicketsOfferWall, PlacementType::ChipsOfferWall}) {
            const std::string name(EnumName(type));
            _s.Sdk->CreatePlacement(name);
            _placementsDict.emplace(type, name);
        }
    }
    _s.Sdk->SetUserId(ToText(_s.MakerId ? _s.MakerId() : 0));
    Log("OnConnectSuccess", "Connected to TapjoyService and Id set.");
    SetUsPrivacy();
}

void TapJoyService::OnConnectFailure(int code, const std::string& message)
{
    if (_hasConnectionFailed) {
        Log("OnConnectFailure", "already invoked OnConnectionFailure");
        return;
    }
    Log("OnConnectFailure", Format("Couldn't connect to TapJoy Service. Code: {0} Message: {1}", code, message));
    ReportConnectionFailure();
}

// Merges the SDK's connect failure and a refused player id into one event per attempt: the first
// caller sets the flag and raises, later ones return until Connect or OnConnectSuccess clears it.
void TapJoyService::ReportConnectionFailure()
{
    if (std::exchange(_hasConnectionFailed, true))
        return;
    _onConnectionFailed.Raise();
}

void TapJoyService::SetUsPrivacy()
{
    auto status = _s.UsPrivacy ? _s.UsPrivacy() : Task<std::optional<UsPrivacyStatus>>::FromResult(std::nullopt);
    // The answer may come after the service is gone, so the callback holds a weak handle and stops
    // when it no longer locks.
    status.Callback(
        [weak = Handle<TapJoyService>(Runtime::Self(this))](const Task<std::optional<UsPrivacyStatus>>& answered) {
            const auto self = weak.Lock();
            if (!self || !self->_s.Sdk)
                return;
            // The value for players outside CCPA is the default; it also goes out when the lookup
            // fails, is cancelled or has no status to give.
            std::string value(UsPrivacyNotCcpaUserValue);
            if (answered.IsSucceeded() && answered.Result() && answered.Result()->IsCcpaUser) {
                Logger::Debug("SetUsPrivacy: {0}", answered.Result()->IsOptedOut ? "OptedOut" : "OptedIn");
                value = answered.Result()->IsOptedOut ? UsPrivacyCcpaOptedOutValue : UsPrivacyCcpaOptedInValue;
            }
            Logger::Debug("SetUsPrivacy: {0}", value);
            self->_s.Sdk->SetUsPrivacy(value);
        });
}

// A player not subject to GDPR leaves the SDK's settings untouched. Any other status marks the
// player as subject, and only Consent is passed on as a yes; the advertising id opt-out is lifted
// in that case alone.
void TapJoyService::SetUserConsent(GdprStatus status)
{
    if (status == GdprStatus::NotSubjectToGdpr || !_s.Sdk)
        return;
    _s.Sdk->SetSubjectToGdpr(true);
    _s.Sdk->SetUserConsent(status == GdprStatus::Consent);
    if (status == GdprStatus::Consent)
        _s.Sdk->OptOutAdvertisingId(false);
}

void TapJoyService::ShowContent(PlacementType placementType, ContentShown onContentShown,
                                std::function<void()> onContentDismissed)
{
    Log("ShowContent", "Try showing offer wall...");
    // Stored before the checks because fail calls them through these members. A new call replaces
    // the previous visit's callbacks, since just one pair is kept.
    _onContentShown = std::move(onContentShown);
    _onContentDismissed = std::move(onContentDismissed);
    // A wall that the SDK cannot start or place ends its visit at once; one that waits for a connection does not, and
    // its caller frees the screen on the failed show itself.
    const auto fail = [this](TapJoyStatusCode code, bool dismissed) {
        if (_onContentShown)
            _onContentShown(false, static_cast<int>(code));
        if (dismissed && _onContentDismissed)
            _onContentDismissed();
    };
    if (!_isSdkInitialized || !_s.Sdk) {
        Log("ShowContent", "the offer-wall SDK is not initialized.");
        fail(TapJoyStatusCode::SdkNotInitialized, true);
        return;
    }
    // The map is empty until the first successful connection, so a show before that ends here with
    // PlacementNotFound; NotConnected is reached only when placements exist. PlacementType::None
    // is never in the map and ends here too.
    const auto placement = _placementsDict.find(placementType);
    if (placement == _placementsDict.end()) {
        Log("ShowContent", Format("Placement not found: {0}", EnumName(placementType)));
        fail(TapJoyStatusCode::PlacementNotFound, true);
        return;
    }
    if (!_s.Sdk->IsConnected()) {
        Log("ShowContent", "must be connected before you can show the content.");
        fail(TapJoyStatusCode::NotConnected, false);
        return;
    }
    if (_s.Sdk->IsContentReady(placement->second)) {
        _s.Sdk->ShowContent(placement->second);
    } else {
        Log("ShowContent", Format("requesting content: placementType: {0}.", EnumName(placementType)));
        // Nothing is reported yet: the SDK's ready callback leads to OnContentReady, and the shown
        // callback follows once the SDK says the wall is up.
        _s.Sdk->RequestContent(placement->second);
    }
}

void TapJoyService::OnContentReady(const std::string& placement)
{
    Log("OnContentReady", placement + " is ready");
    _s.Sdk->ShowContent(placement);
}

bool TapJoyService::IsActive(PlacementType type) const
{
    return std::ranges::find(_activePlacements, type) != _activePlacements.end();
}

std::map<std::string, std::int64_t> TapJoyService::Rewards() const
{
    // Two answers may queue rewards of one kind before a claim: they add up.
    std::map<std::string, std::int64_t> rewards;
    for (const auto& [placement, amount] : _rewards)
        rewards[placement] += amount;
    return rewards;
}

// Zero and negative totals are not queued, so a reply without rewards leaves HasUnclaimedReward as
// it was.
void TapJoyService::AddRewards(std::int64_t totalChip, std::int64_t totalDiamond)
{
    if (totalChip > 0)
        _rewards.emplace_back("C", totalChip);
    if (totalDiamond > 0)
        _rewards.emplace_back("T", totalDiamond);
}

// Brings the list of open walls in line with the two flags, holding each wall at most once. The
// event is raised even when nothing changed: calling this with (true, false) twice leaves one
// entry and raises true twice.
void TapJoyService::SetOpenStatus(bool isChipOpen, bool isTicketOpen)
{
    const auto set = [this](PlacementType type, bool open) {
        if (open && !IsActive(type))
            _activePlacements.push_back(type);
        else if (!open && IsActive(type))
            std::erase(_activePlacements, type);
    };
    set(PlacementType::ChipsOfferWall, isChipOpen);
    set(PlacementType::TicketsOfferWall, isTicketOpen);
    const bool status = !_activePlacements.empty();
    Log("SetOpenStatus", Format("Status has changed: {0}", status));
    _onStatus.Raise(status);
}

void TapJoyService::SetCampaign(TapjoyPromoCurrencyType currencyType, std::int32_t multiplier)
{
    _promoCurrencyType = currencyType;
    _multiplier = multiplier;
}

// Empties the queue and returns its entries unmerged. After answers of 100 and 50 chips, Rewards
// gives "C" as 150, while this gives two Chip entries, 100 then 50.
std::vector<std::pair<Currency, std::int64_t>> TapJoyService::ClaimRewards()
{
    std::vector<std::pair<Currency, std::int64_t>> claimed;
    for (const auto& [placement, amount] : _rewards)
        claimed.emplace_back(placement == "C" ? Currency::Chip : Currency::Ticket, amount);
    _rewards.clear();
    return claimed;
}

Task<bool> TapJoyService::GetTapJoyStatusData(bool isForcedUpdate)
{
    // Callers during a fetch share its task, forced or not, so one request is out at a time.
    if (_tapJoyStatusTcs)
        return _tapJoyStatusTcs->GetTask();
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // With the last send at second 1000, an unforced call at 1059 returns at once and one at 1060
    // sends. The time is that of sending, not of the reply, so a failed fetch also counts.
    if (now - _lastSendTime <= StatusRefresh.WholeSeconds() && !isForcedUpdate)
        return Task<bool>::FromResult(true);
    // The old state goes before the request, so walls read as closed and no promotion runs until
    // the reply is applied. A reply without a status leaves it that way.
    _promoCurrencyType = TapjoyPromoCurrencyType::None;
    _multiplier = 0;
    _activePlacements.clear();
    _lastSendTime = now;
    _tapJoyStatusTcs.emplace();
    // Taken before Execute, because completion empties the optional that owns the source.
    const auto task = _tapJoyStatusTcs->GetTask();
    const auto status = New<TapJoyStatusEvent>(_s.Web, std::static_pointer_cast<ITapJoyService>(Runtime::Self(this)));
    status->OnCompleted.AddForEventLifetime(this, [this] {
        // The member is cleared before the result is set, so a continuation that asks for the
        // status again does not get the finished fetch back.
        if (const auto done = std::exchange(_tapJoyStatusTcs, std::nullopt))
            done->TrySetResult(true);
    });
    status->Execute();
    return task;
}

// Waits for the status, then reads the promotion that SetCampaign stored; a skipped fetch means
// the stored one is used as it is. Concurrent callers share one task.
Task<std::pair<TapjoyPromoCurrencyType, std::int32_t>> TapJoyService::CheckForTapJoyCampaign()
{
    if (_campaignPopupRequest)
        return _campaignPopupRequest->GetTask();
    _campaignPopupRequest.emplace();
    const auto task = _campaignPopupRequest->GetTask();
    GetTapJoyStatusData(false).Callback([weak = Handle<TapJoyService>(Runtime::Self(this))](const Task<bool>&) {
        const auto self = weak.Lock();
        if (!self)
            return;
        const auto check = *std::exchange(self->_campaignPopupRequest, std::nullopt);
        // A multiplier must exceed 1 to count: Chip with 2 yields that pair, while Ticket with 1
        // cancels the task.
        if (self->_multiplier > 1 && self->_promoCurrencyType != TapjoyPromoCurrencyType::None)
            check.TrySetResult({self->_promoCurrencyType, self->_multiplier});
        else
            check.TrySetCanceled();
    });
    return task;
}

// Joins the page path and the wall's name, such as "lobby:chip_shop" for a path of "lobby". With
// no page service or no parent path the part before the colon is empty.
std::string TapJoyService::ClassOf(PlacementType type, bool parentPath) const
{
    std::string path;
    if (_s.Pages)
        path = parentPath ? _s.Pages->GetParentPath().value_or("") : _s.Pages->GetActivePath(1);
    return path + ":" + std::string(AnalyticsNameOf(type));
}

void TapJoyService::Track(std::string kingdom, std::string phylum, std::string className, std::string family,
                          std::string attribute) const
{
    if (!_s.Tracking)
        return;
    AnalyticsEvent event;
    event.Counter = "offer_wall";
    event.Kingdom = std::move(kingdom);
    event.Phylum = std::move(phylum);
    event.Class = std::move(className);
    event.Family = std::move(family);
    event.Genus = _s.User ? _s.User->Genus() : "";
    event.Value = 0;
    event.Attribute = std::move(attribute);
    _s.Tracking->Track(std::move(event));
}

void TapJoyService::TrackSeenEvent(PlacementType placementType)
{
    if (placementType == PlacementType::None) {
        Logger::Error("PlacementType can not be 'None'");
        return;
    }
    const bool active = placementType == PlacementType::TicketsOfferWall ? IsTicketOfferActive() : IsChipOfferActive();
    Track("seen", active ? "active" : "inactive", ClassOf(placementType), "", "");
}

void TapJoyService::TrackClickedEvent(PlacementType placementType)
{
    // Maker id and Unix seconds are joined as text: maker 42 at second 1700000000 gives
    // "421700000000". It is kept until the next click so that complete, fail and open events can
    // be tied to this one; before any click it is empty.
    _uniqueId = Format("{0}{1}", _s.MakerId ? _s.MakerId() : 0, DateTime::UtcNow().ToUnixSeconds());
    Track("click", "", ClassOf(placementType), "", _uniqueId);
}

void TapJoyService::TrackCompletedEvent(PlacementType placementType, const std::string& currency,
                                        const std::string& amount, const std::string& taskInfo)
{
    Track("complete", currency + ":" + amount, ClassOf(placementType), taskInfo, _uniqueId);
}

void TapJoyService::TrackFailEvent(PlacementType placementType, const std::string& currency, const std::string& amount,
                                   const std::string& failReason, const std::string&)
{
    Track("fail", currency + ":" + amount, ClassOf(placementType), failReason, _uniqueId);
}

void TapJoyService::TrackOpenedEvent(PlacementType placementType, bool isParentPath)
{
    Track("tapjoy_open", "", ClassOf(placementType, isParentPath), "", _uniqueId);
}

void TapJoyService::TrackOpeningFailed(PlacementType placementType, const std::string& failReason)
{
    Track("tapjoy_open_fail", "", ClassOf(placementType), failReason, _uniqueId);
}

// Cuts the subscriptions only; queued rewards, the promotion and the visit id stay. The destructor
// calls it again after an explicit call, so it has to remain repeatable.
void TapJoyService::Dispose()
{
    _sdkEvents.Clear();
    _sdkSubscribed = false;
    _consentAvailable.Clear();
    _subscriptions.Clear();
}

} // namespace Quadrel::Core
