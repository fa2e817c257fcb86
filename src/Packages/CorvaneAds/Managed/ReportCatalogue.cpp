// The report events of the managed engine: for each operation its type, its fields in order, the line item or slot
// fields merged in, and whether it asks for an upload at once.
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Engine/UniZuvaAdsRunner.h"
#include "Packages/CorvaneAds/Managed/Creatives/ICreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/ReportFields.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/TrackingUrlList.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Strings.h"

#include <charconv>

namespace Corvane::Ads::Managed {
namespace {

// Joins the parts of a compound value in the failed line item cause and the mediator
// configuration. `ReportImpressionIlrd` writes its own ":", so a change here does not reach it.
constexpr const char* DIVIDER = ":";
// Compared exactly with the runner's mediator text, so the lower case matters.
constexpr const char* CHARTBOOST = "chartboost";

// Enum values are reported by member name, so renaming a member also changes the value in the
// reports.
template <class Enum> std::string Lower(Enum value)
{
    return Runtime::ToLower(MemberName(value));
}

// Used for causes, while slot types and states go out in lower case. Whoever reads the reports
// sees that difference.
template <class Enum> std::string Upper(Enum value)
{
    return Runtime::ToUpper(MemberName(value));
}

// A missing text becomes an empty variant, so the field stays in the event without a value instead
// of dropping out.
Core::Variant Text(const std::optional<std::string>& text)
{
    return text ? Core::Variant(*text) : Core::Variant();
}

/// The shortest text that reads back as the same number, in the invariant format.
std::string NumberText(double value)
{
    // The shortest form of a double needs at most 24 characters, so the buffer cannot run out and
    // the error code needs no test.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Built from the end pointer because `std::to_chars` writes no terminating zero. 0.25 gives
    // "0.25" and 2.0 gives "2".
    return std::string(buffer, result.ptr);
}

// Asked anew for each event, so the answer follows the runner's current mediator.
bool IsChartboost()
{
    return UniZuvaAdsRunner::MediatorString() == CHARTBOOST;
}

/// A bidding network's line item id and name, or else the creative id.
void AddCreativeOrBiddingFields(Core::VariantMap& fields, const std::string& networkLineItemId,
                                const std::string& networkLineItemName, const std::string& networkType,
                                const std::string& creativeId)
{
    // The two forms exclude each other: under this mediator the creative id is left out, under any
    // other the line item id and name are.
    if (IsChartboost())
        ReportFields::AddHeliumLineItemIdAndNameToEvent(fields, networkLineItemId, networkLineItemName, networkType);
    else
        fields.Set("creativeId", creativeId);
}

void AddSurfaceFields(Core::VariantMap& fields, const std::string& networkType, const std::string& surfaceName,
                      std::int64_t cachedMs)
{
    fields.Set("networkType", networkType);
    fields.Set("surfaceName", surfaceName);
    // Zero or less means there is no cache time to report, so the field is left out rather than
    // sent as 0.
    if (cachedMs > 0)
        fields.Set("cachedMs", cachedMs);
}

// The fields shared by the completed and the failed ad selection, kept in one place so that both
// events can be compared. For two slots the count is 2 and the names are joined into one text.
void AddTimings(Core::VariantMap& fields, const std::vector<std::string>& slotNames, const std::string& requestId,
                std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs, std::int64_t prepareMs)
{
    fields.Set("adSlotNames", ReportFields::BuildSlotNameString(slotNames));
    fields.Set("requestId", requestId);
    fields.Set("slotCount", static_cast<std::int32_t>(slotNames.size()));
    fields.Set("durationMs", durationMs);
    fields.Set("selectAdsMs", selectAdsMs);
    fields.Set("authMs", authMs);
    fields.Set("prepareSelectAdsMs", prepareMs);
}

// The fields shared by `ReportFailedLoadAd` and `ReportContinueLoadAd`. The number of creatives
// tried goes out as "lineItemsAttempted", the same name `ReportLoadedAd` uses for it.
void AddLoadFailure(Core::VariantMap& fields, const std::string& slotName, AdSlotType slotType, bool isPrecache,
                    std::int64_t loadMs, FailedLoadAdCauses cause, const std::string& message,
                    std::int64_t creativesAttempted, DisplayStates displayState, RestartStates restartState)
{
    fields.Set("adSlotName", slotName);
    fields.Set("adSlotType", Lower(slotType));
    fields.Set("isPrecache", isPrecache);
    fields.Set("loadMs", loadMs);
    fields.Set("cause", Upper(cause));
    fields.Set("message", message);
    fields.Set("lineItemsAttempted", creativesAttempted);
    fields.Set("displayState", Lower(displayState));
    fields.Set("restartState", Lower(restartState));
}

} // namespace

// Fetches the tracking addresses of a line item. Just the two impression reports that take a line
// item and count as shown call it; `ReportHiddenImpression` does not.
void ReportService::PingTrackingUrls(const LineItem* lineItem) const
{
    if (!lineItem) {
        // Reached when an impression is reported without a line item: the event itself is still
        // recorded, but nothing is pinged.
        AdLogger::Warning("ReportService PingTrackingUrls: LineItem is null.");
        return;
    }
    TrackingUrlList(lineItem->TrackingUrls, _endpoint.Http).PingUrls();
}

// The versions come from the shared client parameters at the time of the call, so those must be
// filled in first or the fields go out without a value. The privacy status is sent as 1 or 0, not
// as a truth value.
void ReportService::ReportInitialized(bool isSubjectToGdpr, const std::string& mediator)
{
    const ClientParameters& client = ClientParameters::Instance();
    Core::VariantMap fields{{"sdk.mediator", mediator},
                            {"sdk.version", Text(client.SdkVersion)},
                            {"app.version", Text(client.AppVersion)},
                            {"gdpr.status", isSubjectToGdpr ? 1 : 0}};
    Record("initialized", fields, nullptr, false);
}

// Carries the device and experiment part of the start-up report as a second event, apart from
// `ReportInitialized`. All five values are passed on as given, empty ones included.
void ReportService::ReportInitializedDetails(const std::string& deviceDetails, const std::string& countryCode,
                                             const std::string& experiments, const std::string& advertiserId,
                                             const std::string& trackingStatus)
{
    Core::VariantMap fields{{"device.make.model", deviceDetails},
                            {"country", countryCode},
                            {"zuva.experiment", experiments},
                            {"udid", advertiserId},
                            {"ad.tracking.status", trackingStatus}};
    Record("initializedDetails", fields, nullptr, false);
}

// Asks for an upload at once, unlike the two initialization events above, so a session start does
// not wait for a later event.
void ReportService::ReportMobileSessionStart()
{
    const ClientParameters& client = ClientParameters::Instance();
    Core::VariantMap fields{{"app.version", Text(client.AppVersion)}, {"novumVersion", Text(client.NovumVersion)}};
    Record("mobileSessionStart", fields, nullptr, true);
}

// Takes the caller's own field map by pointer and builds the event directly instead of going
// through `Record`. Consent events ask for an upload at once.
void ReportService::ReportConsent(const LineItem* lineItem, Core::VariantMap* fields)
{
    RecordEvent(ReportEvent("gdpr_consent", fields, lineItem), true);
}

// Like `ReportConsent`, but the caller names the event and no line item belongs to it.
void ReportService::ReportCmpAdConsent(const std::string& eventName, Core::VariantMap* fields)
{
    RecordEvent(ReportEvent(eventName, fields, nullptr), true);
}

// The cache time is always sent here, even as 0, unlike in the other impression events, which
// leave it out unless it is positive.
void ReportService::ReportImpression(const LineItem* lineItem, const std::string& networkType, std::int64_t cachedMs)
{
    Core::VariantMap fields{{"networkType", networkType}, {"cachedMs", cachedMs}};
    Record("impression", fields, lineItem, true);
    // Comes after the recording, so the event is queued whatever happens to the tracking
    // addresses.
    PingTrackingUrls(lineItem);
}

// The network's side of an impression. It has no line item to merge, so the impression id is what
// links it to the other events of the same impression.
void ReportService::ReportImpressionDetails(const std::string& impressionId, const std::string& networkLineItemId,
                                            const std::string& networkLineItemName, double revenue,
                                            const std::string& networkRequestId, const std::string& networkType,
                                            std::int64_t cachedMs, const std::string& creativeId)
{
    // The revenue goes out as a number here, while `ReportLoadedAdDetails` and
    // `ReportFailedAdDetails` send it as text.
    Core::VariantMap fields{{"impressionId", impressionId},
                            {"networkRequestId", networkRequestId},
                            {"networkType", networkType},
                            {"revenue", revenue}};
    if (cachedMs > 0)
        fields.Set("cachedMs", cachedMs);
    AddCreativeOrBiddingFields(fields, networkLineItemId, networkLineItemName, networkType, creativeId);
    Record("impression_details", fields, nullptr, true);
}

// Packs pairs of values into single fields whose names list the parts, such as
// "precision:country". A missing part is left empty but its colon stays, so the parts keep their
// places.
void ReportService::ReportImpressionIlrd(const std::string& impressionId, const std::string&,
                                         const ICreativeAdapter* adapter)
{
    Core::VariantMap fields{{"impressionId", impressionId}};
    if (adapter) {
        const std::string creativeId = adapter->GetCreativeId().value_or("");
        const std::string adGroupId = adapter->GetAdGroupId().value_or("");
        // The creative id is put in front only if there is one. With creative "c1", ad group "g7"
        // and name "Top" the field becomes "c1:g7:Top"; without the creative it is "g7:Top".
        const std::string group = creativeId.empty() ? adGroupId : creativeId + ":" + adGroupId;
        fields.Set("adGroupId:adGroupName", group + ":" + adapter->GetAdGroupName().value_or(""));
        fields.Set("precision:country",
                   adapter->GetPrecision().value_or("") + ":" + adapter->GetCountry().value_or(""));
        // Without a network type the field is sent with no value instead of an empty text.
        fields.Set("networkName:adUnitFormat",
                   adapter->GetNetworkType() ? Core::Variant(*adapter->GetNetworkType()) : Core::Variant());
        // Missing, zero and negative revenue all leave the field out, so a reader can take its
        // presence as a real amount.
        if (const auto revenue = adapter->GetRevenue(); revenue && *revenue > 0)
            fields.Set("revenue", *revenue);
    } else {
        // Gives the same fields as an adapter that knows nothing, so the event has one shape in
        // both cases.
        fields.Set("adGroupId:adGroupName", ":");
        fields.Set("precision:country", ":");
        fields.Set("networkName:adUnitFormat", Core::Variant());
    }
    Record("impression_ilrd", fields, nullptr, true);
    AdLogger::Info("ReportService ReportImpressionIlrd finished");
}

// The impression of an ad tied to a surface. It follows `ReportImpression` in recording first and
// pinging afterwards, so one impression should be reported through one of the two, or the
// addresses are fetched twice.
void ReportService::ReportImpressionSurfaced(const LineItem* lineItem, const std::string& networkType,
                                             const std::string& surfaceName, std::int64_t cachedMs)
{
    Core::VariantMap fields;
    AddSurfaceFields(fields, networkType, surfaceName, cachedMs);
    Record("impression_surfaced", fields, lineItem, true);
    PingTrackingUrls(lineItem);
}

// The load state is sent by its member name as it stands, while the other events with a load state
// send it in lower case. No tracking address is pinged.
void ReportService::ReportHiddenImpression(const LineItem* lineItem, std::int64_t loadCreativeMs, LoadStates loadState)
{
    Core::VariantMap fields{{"loadCreativeMs", loadCreativeMs}, {"loadState", MemberName(loadState)}};
    Record("hiddenImpression", fields, lineItem, true);
}

// The cause is a bitmask already turned into text by the caller, so several reasons fit in one
// field, and it is passed on unchanged.
void ReportService::ReportUnfulfilled(const std::string& slotName, const std::string& impressionId,
                                      const std::string& causeBitmask, const std::string& providerError)
{
    Core::VariantMap fields{{"adSlotName", slotName},
                            {"impressionId", impressionId},
                            {"unfulfilledCause", causeBitmask},
                            {"lastProviderError", providerError}};
    Record("unfulfilled", fields, nullptr, true);
}

// Unlike `ReportUnfulfilled` it names one cause from an enum and merges in the fields of the
// slot's ad selection.
void ReportService::ReportUnavailable(const std::string& slotName, const std::string& impressionId,
                                      const AdSlot* adSlot, FailedAdCauses cause)
{
    Core::VariantMap fields{{"adSlotName", slotName}, {"impressionId", impressionId}, {"cause", Upper(cause)}};
    ReportFields::AddSelectAdsResultFieldsToCustomFields(&fields, adSlot, true);
    Record("unavailable", fields, nullptr, true);
}

// Drops clicks that lead to the configured redirector host and records the rest.
void ReportService::ReportClick(const LineItem* lineItem, const std::string& redirectUrl)
{
    // Without a configuration or without the key the host is empty, the test below cannot match,
    // and every click is recorded.
    const std::string host = _config ? _config->GetConfig("redirectorHost", std::string()) : std::string();
    // The host must follow "://" directly, so a host that merely turns up as a plain word later in
    // the address does not suppress the click. The case has to match as well.
    if (!host.empty() && !redirectUrl.empty() && redirectUrl.find("://" + host) != std::string::npos)
        return;
    Core::VariantMap fields{{"url", redirectUrl}};
    Record("click", fields, lineItem, false);
}

// The network's side of a click. The redirector test of `ReportClick` is not applied here, so this
// event can appear without a matching "click".
void ReportService::ReportClickDetails(const LineItem* lineItem, const std::string& networkRequestId,
                                       const std::string& networkType, const std::string& adGroupId)
{
    Core::VariantMap fields{
        {"networkRequestId", networkRequestId}, {"networkType", networkType}, {"adGroupId", adGroupId}};
    Record("click_details", fields, lineItem, false);
}

// Has the same fields as `ReportClickDetails`, so the event type alone tells an expanded banner
// from a click.
void ReportService::ReportBannerExpandDetails(const LineItem* lineItem, const std::string& networkRequestId,
                                              const std::string& networkType, const std::string& adGroupId)
{
    Core::VariantMap fields{
        {"networkRequestId", networkRequestId}, {"networkType", networkType}, {"adGroupId", adGroupId}};
    Record("banner_expand_details", fields, lineItem, false);
}

// Opens the rotation series of a slot. There is no request id yet among the fields, so the slot
// name links it to the events that end the rotation.
void ReportService::ReportEnableRotation(const std::string& slotName, std::int32_t startCount, double pauseMs)
{
    Core::VariantMap fields{{"adSlotName", slotName}, {"startCount", startCount}, {"pauseMs", pauseMs}};
    Record("enableRotation", fields, nullptr, false);
}

// The rotation was turned off. The fields match `ReportStoppedRotation` except that no cause is
// given.
void ReportService::ReportDisableRotation(const std::string& slotName, const std::string& requestId,
                                          const AdSlot* adSlot, std::int32_t impressionCount, double rotationMs)
{
    Core::VariantMap fields{{"requestId", requestId},
                            {"adSlotName", slotName},
                            {"impressionCount", impressionCount},
                            {"rotationMs", rotationMs}};
    // Merged into the same map before recording, so the slot's result fields travel inside this
    // one event.
    ReportFields::AddSelectAdsResultFieldsToCustomFields(&fields, adSlot, true);
    Record("disableRotation", fields, nullptr, false);
}

// The rotation ended for a reason of its own, named by the cause in upper case.
void ReportService::ReportStoppedRotation(const std::string& slotName, const std::string& requestId,
                                          const AdSlot* adSlot, RotationStoppedCause cause,
                                          std::int32_t impressionCount, double rotationMs)
{
    Core::VariantMap fields{{"requestId", requestId},
                            {"adSlotName", slotName},
                            {"impressionCount", impressionCount},
                            {"rotationMs", rotationMs},
                            {"cause", Upper(cause)}};
    ReportFields::AddSelectAdsResultFieldsToCustomFields(&fields, adSlot, true);
    Record("stoppedRotation", fields, nullptr, false);
}

// Both values are in seconds, though the field names do not say so; most other times in these
// events are in milliseconds and end in "Ms".
void ReportService::ReportStop(const LineItem* lineItem, std::int64_t positionSeconds, std::int64_t remainingSeconds)
{
    Core::VariantMap fields{{"duration", positionSeconds}, {"remaining", remainingSeconds}};
    Record("stop", fields, lineItem, false);
}

// Turns the quarter of a video into its event type: 0 gives "start", 2 gives "midpoint" and 4
// gives "complete". No field repeats the number.
void ReportService::ReportQuartile(const LineItem* lineItem, std::int32_t quartile)
{
    static constexpr const char* names[] = {"start", "firstQuartile", "midpoint", "thirdQuartile", "complete"};
    Core::VariantMap fields;
    // The range test keeps the index inside the five names; the order of the array is therefore
    // part of the meaning.
    Record(quartile >= 0 && quartile <= 4 ? names[quartile] : "", fields, lineItem, false);
}

// The slot names arrive already joined into one text. The previous impression id lets a reader
// chain the auctions of one sequence.
void ReportService::ReportClientAuction(const std::string& slotNames, const std::string& impressionId,
                                        std::int32_t auctionSize, std::int32_t loadedItemsSize,
                                        const std::string& previousImpressionId)
{
    Core::VariantMap fields{{"adSlotNames", slotNames},
                            {"impressionId", impressionId},
                            {"size", auctionSize},
                            {"loadedItemsSize", loadedItemsSize},
                            {"previousImpressionId", previousImpressionId}};
    Record("clientAuction", fields, nullptr, false);
}

// Reports the winner and the runner-up of the auction that `ReportClientAuction` announced; the
// shared impression id ties the two together.
void ReportService::ReportClientAuctionResult(const std::string& winningSlot, const std::string& impressionId,
                                              const std::string& secondSlot, const std::string& winningReason,
                                              std::int32_t loadedItemsSize, double secondBid)
{
    // The second bid is sent as text, so 0.5 goes out as "0.5" in the same form on every device,
    // whatever its language settings.
    Core::VariantMap fields{{"winningAdSlotName", winningSlot},   {"impressionId", impressionId},
                            {"secondAdSlotName", secondSlot},     {"winningReason", winningReason},
                            {"loadedItemsSize", loadedItemsSize}, {"secondBid", NumberText(secondBid)}};
    Record("clientAuctionResult", fields, nullptr, false);
}

// The first of four surface events that differ only in their type: prompted, accepted, surfaced
// and clicked. A new field for one of them has to be added to each by hand.
void ReportService::ReportPrompted(const LineItem* lineItem, const std::string& surfaceName)
{
    Core::VariantMap fields{{"surfaceName", surfaceName}};
    Record("prompted", fields, lineItem, false);
}

// Recorded when the player agrees to the prompt, so it is compared with "prompted" for the same
// line item and surface.
void ReportService::ReportPromptAccept(const LineItem* lineItem, const std::string& surfaceName)
{
    Core::VariantMap fields{{"surfaceName", surfaceName}};
    Record("prompt_accept", fields, lineItem, false);
}

// Concerns the surface and not an ad impression, so no tracking address is pinged, unlike in
// `ReportImpressionSurfaced`.
void ReportService::ReportSurfaced(const LineItem* lineItem, const std::string& surfaceName)
{
    Core::VariantMap fields{{"surfaceName", surfaceName}};
    Record("surfaced", fields, lineItem, false);
}

// A click on the surface itself. It has no address, so the redirector test of `ReportClick` has no
// part in it.
void ReportService::ReportSurfaceClick(const LineItem* lineItem, const std::string& surfaceName)
{
    Core::VariantMap fields{{"surfaceName", surfaceName}};
    Record("surface_click", fields, lineItem, false);
}

// Has no fields of its own; what identifies the activity comes from the merged line item.
void ReportService::ReportActivityStarted(const LineItem* lineItem)
{
    Core::VariantMap fields;
    Record("activity_started", fields, lineItem, false);
}

// The position is in seconds and sent as "duration", like in `ReportStop`, but without the time
// remaining.
void ReportService::ReportActivityStopTime(const LineItem* lineItem, std::int64_t positionSeconds)
{
    Core::VariantMap fields{{"duration", positionSeconds}};
    Record("activity_stop_time", fields, lineItem, false);
}

// One event covers both answers to the cancel dialog: 1 if the player confirmed the cancellation,
// 0 if not. The position is sent under "duration" without conversion.
void ReportService::ReportActivityCancelDialog(const LineItem* lineItem, std::int64_t position, bool confirmed)
{
    Core::VariantMap fields{{"duration", position}, {"confirmed", confirmed ? 1 : 0}};
    Record("activity_cancel_dialog", fields, lineItem, false);
}

// Begins a group of three validation events that carry the same slot and impression, so a start
// can be paired with its success or failure.
void ReportService::ReportActivityRewardValidationStarted(const std::string& slotName, const std::string& impressionId)
{
    Core::VariantMap fields{{"adSlotName", slotName}, {"impressionId", impressionId}};
    Record("activity_reward_validation_started", fields, nullptr, false);
}

// Waits for a later upload, while the failure below asks for one at once.
void ReportService::ReportActivityRewardValidationSuccess(const std::string& slotName, const std::string& impressionId)
{
    Core::VariantMap fields{{"adSlotName", slotName}, {"impressionId", impressionId}};
    Record("activity_reward_validation_success", fields, nullptr, false);
}

// The only one of the three that asks for an upload at once, so a refused reward becomes visible
// without delay.
void ReportService::ReportActivityRewardValidationFailed(const std::string& slotName, const std::string& impressionId)
{
    Core::VariantMap fields{{"adSlotName", slotName}, {"impressionId", impressionId}};
    Record("activity_reward_validation_failed", fields, nullptr, true);
}

// The activity finished on the client's side; whether the reward was validated is told by the
// three events above.
void ReportService::ReportActivityClientComplete(const LineItem* lineItem)
{
    Core::VariantMap fields;
    Record("activity_client_complete", fields, lineItem, false);
}

// Reports one announcement of a credit to the game. "retryLimit" is a truth value saying whether
// the limit was reached, not the limit itself, and "hasDelegate" tells whether anyone was there to
// receive the announcement.
void ReportService::ReportIncentivizedCreditNotify(const std::string& slotName, std::int32_t notifyCount,
                                                   bool retryLimitReached, bool hasDelegate)
{
    Core::VariantMap fields{{"adSlotName", slotName},
                            {"notifyCount", notifyCount},
                            {"retryLimit", retryLimitReached},
                            {"hasDelegate", hasDelegate}};
    Record("incentivizedCreditNotify", fields, nullptr, false);
}

// Closes the series of notify events for a credit. It adds the impression and surface, which the
// notify event lacks, so the slot name is the one field both share.
void ReportService::ReportIncentivizedCreditProcessed(const std::string& slotName, const std::string& impressionId,
                                                      const std::string& surfaceName)
{
    Core::VariantMap fields{{"adSlotName", slotName}, {"impressionId", impressionId}, {"surfaceName", surfaceName}};
    Record("incentivizedCreditProcessed", fields, nullptr, false);
}

void ReportService::ReportSelectAdsCompleted(const std::vector<std::string>& slotNames, const std::string& requestId,
                                             std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                             std::int64_t prepareMs, std::int64_t cachedResultDuration)
{
    Core::VariantMap fields;
    AddTimings(fields, slotNames, requestId, durationMs, selectAdsMs, authMs, prepareMs);
    // Set even when it is 0, and only for a completed selection, as a failed one has no result to
    // cache.
    fields.Set("cachedResultDuration", cachedResultDuration);
    Record("selectAdsCompleted", fields, nullptr, false);
}

// Has the same timing fields as the completed selection, so durations compare directly, and puts
// cause and message in place of the cache duration.
void ReportService::ReportSelectAdsFailed(const std::vector<std::string>& slotNames, const std::string& requestId,
                                          std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                          std::int64_t prepareMs, const std::string& cause, const std::string& message)
{
    Core::VariantMap fields;
    AddTimings(fields, slotNames, requestId, durationMs, selectAdsMs, authMs, prepareMs);
    // The cause comes as ready text here and is not put in upper case, unlike the enum causes of
    // other events.
    fields.Set("cause", cause);
    fields.Set("message", message);
    Record("selectAdsFailed", fields, nullptr, false);
}

// Marks the start of loading a slot; the request id links it to the selection events.
void ReportService::ReportLoadAd(const std::string& slotName, AdSlotType slotType, const std::string& requestId,
                                 bool isPrecache, std::optional<std::int64_t> bannerSize)
{
    Core::VariantMap fields{{"client.version", Text(ClientParameters::Instance().SdkVersion)},
                            {"adSlotName", slotName},
                            {"adSlotType", Lower(slotType)},
                            {"requestId", requestId},
                            {"isPrecache", isPrecache}};
    // Left out both when no size was given and when it is not positive, so slots without a banner
    // carry no such field.
    if (bannerSize && *bannerSize > 0)
        fields.Set("bannerSize", *bannerSize);
    Record("loadAd", fields, nullptr, false);
}

// One event per line item tried. The count of attempts gives its place in the sequence within the
// slot's load.
void ReportService::ReportLoadLineItem(const LineItem* lineItem, std::int64_t startMs, std::int64_t lineItemsAttempted)
{
    Core::VariantMap fields{{"startMs", startMs}, {"lineItemsAttempted", lineItemsAttempted}};
    Record("loadLineItem", fields, lineItem, false);
}

void ReportService::ReportRestartLoadAd(const LineItem* lineItem, const std::string& slotName, AdSlotType slotType,
                                        LoadStates loadState, std::int64_t precacheMs)
{
    Core::VariantMap fields{{"adSlotName", slotName},
                            {"adSlotType", Lower(slotType)},
                            {"loadState", Lower(loadState)},
                            {"precacheMs", precacheMs}};
    // The line item's fields are merged here because this event needs the helper's last argument
    // to be false. The line item is therefore not passed to `Record` as well, which would merge it
    // a second time.
    ReportFields::AddLineItemFieldsToEvent(&fields, lineItem, false);
    Record("restartLoadAd", fields, nullptr, false);
}

// The final failure of a slot's load: it adds the last provider error, which
// `ReportContinueLoadAd` does not have.
void ReportService::ReportFailedLoadAd(const std::string& slotName, const AdSlot* adSlot, AdSlotType slotType,
                                       bool isPrecache, std::int64_t loadMs, FailedLoadAdCauses cause,
                                       const std::string& message, std::int64_t creativesAttempted,
                                       DisplayStates displayState, RestartStates restartState,
                                       const std::string& lastProviderError)
{
    Core::VariantMap fields;
    AddLoadFailure(fields, slotName, slotType, isPrecache, loadMs, cause, message, creativesAttempted, displayState,
                   restartState);
    fields.Set("lastProviderError", lastProviderError);
    ReportFields::AddSelectAdsResultFieldsToCustomFields(&fields, adSlot, true);
    Record("failedLoadAd", fields, nullptr, false);
}

// Reports a load that goes on after a failure. The fields are those of `ReportFailedLoadAd`,
// except that "firstReport" takes the place of the provider error so that repeats can be told
// apart.
void ReportService::ReportContinueLoadAd(const std::string& slotName, const AdSlot* adSlot, AdSlotType slotType,
                                         bool isPrecache, std::int64_t loadMs, FailedLoadAdCauses cause,
                                         const std::string& message, std::int64_t creativesAttempted,
                                         DisplayStates displayState, RestartStates restartState, bool firstReport)
{
    Core::VariantMap fields;
    AddLoadFailure(fields, slotName, slotType, isPrecache, loadMs, cause, message, creativesAttempted, displayState,
                   restartState);
    fields.Set("firstReport", firstReport);
    // The one event here that passes false for the selection fields; the other callers pass true,
    // so do not copy this line between them.
    ReportFields::AddSelectAdsResultFieldsToCustomFields(&fields, adSlot, false);
    Record("continueLoadingAd", fields, nullptr, false);
}

// Concerns one line item, while `ReportFailedLoadAd` concerns the whole slot, so one failed slot
// may come with several of these.
void ReportService::ReportFailedLoadLineItem(const std::string& slotName, const std::string& requestId,
                                             const LineItem* lineItem, std::int64_t loadCreativeMs,
                                             FailedLoadLineItemCauses cause, const std::string& message)
{
    Core::VariantMap fields{
        {"adSlotName", slotName}, {"requestId", requestId}, {"loadCreativeMs", loadCreativeMs}, {"message", message}};
    std::string causeText = Upper(cause);
    // Only a provider failure gets its message added to the cause: with the message "timeout" the
    // cause ends in ":timeout". Other causes stay plain and can be grouped by value. The message
    // is sent in its own field in each case.
    if (cause == FailedLoadLineItemCauses::Provider_Failed)
        causeText += DIVIDER + message;
    fields.Set("cause", causeText);
    Record("failedLoadLineItem", fields, lineItem, false);
}

// Tells a load for later use and a reused ad apart by two truth values. "loadMs" and
// "loadCreativeMs" are kept separate, so the time spent on this creative can be set against the
// whole load.
void ReportService::ReportLoadedAd(const LineItem* lineItem, bool isPrecache, bool isReuse, std::int64_t loadMs,
                                   std::int64_t loadCreativeMs, std::int64_t creativesAttempted,
                                   DisplayStates displayState, RestartStates restartState)
{
    Core::VariantMap fields{{"isPrecache", isPrecache},
                            {"isReuse", isReuse},
                            {"loadMs", loadMs},
                            {"loadCreativeMs", loadCreativeMs},
                            {"lineItemsAttempted", creativesAttempted},
                            {"displayState", Lower(displayState)},
                            {"restartState", Lower(restartState)}};
    Record("loadedAd", fields, lineItem, false);
}

// The network's side of a loaded ad, recorded apart from `ReportLoadedAd`; the line item is merged
// into both, which lets them be matched.
void ReportService::ReportLoadedAdDetails(const LineItem* lineItem, const std::string& requestId,
                                          const std::string& networkRequestId, const std::string& networkType,
                                          const std::string& networkLineItemId, double revenue, std::int64_t bannerSize)
{
    Core::VariantMap fields{{"requestId", requestId},
                            {"networkRequestId", networkRequestId},
                            {"networkType", networkType},
                            {"networkLineItemId", networkLineItemId},
                            {"revenue", NumberText(revenue)}};
    // Zero or less means that the ad has no banner size, and the field is left out.
    if (bannerSize > 0)
        fields.Set("bannerSize", bannerSize);
    Record("loadedAdDetails", fields, lineItem, false);
}

// Reports which configuration the engine started with. For one mediator it also digs two
// identifying texts out of the nested settings; any step that finds nothing leaves
// "mediatorConfig" empty and the event is still recorded.
void ReportService::ReportInitializedConfig(const InitializationConfiguration* config)
{
    const std::string mediator = UniZuvaAdsRunner::MediatorString();
    std::string mediatorConfig;
    if (config && mediator == CHARTBOOST) {
        // Kept in a local because the pointers taken below lead into it and must stay valid until
        // the texts are read. The same goes for the parsed context.
        const Core::Variant zuvaMediator = config->GetConfig("zuva_mediator", Core::Variant());
        const Core::VariantMap* settings = zuvaMediator.AsDictionary();
        const Core::Variant* context = settings ? settings->Find("context") : nullptr;
        const std::string* contextText = context ? context->AsString() : nullptr;
        // The context is JSON held as text inside the configuration, so it needs a parse of its
        // own before its "helium" member can be found.
        const Core::Variant parsed = contextText ? Core::Json::Deserialize(*contextText) : Core::Variant();
        const Core::Variant* helium = parsed.AsDictionary() ? parsed.AsDictionary()->Find("helium") : nullptr;
        if (const Core::VariantMap* keys = helium ? helium->AsDictionary() : nullptr) {
            // A missing key or a value that is not text reads as an empty string.
            const auto text = [keys](const char* key) {
                const Core::Variant* value = keys->Find(key);
                return value && value->AsString() ? *value->AsString() : std::string();
            };
            // With the texts "a" and "b" this gives "a:b"; if the second is missing it gives "a:",
            // so the divider shows which part is absent.
            mediatorConfig = text("app_id") + DIVIDER + text("app_signature");
        }
    }
    // Without a configuration the implementation and name go out with no value, so the event keeps
    // its shape.
    Core::VariantMap fields{
        {"sdk.mediator", mediator},
        {"sdk.version", Text(ClientParameters::Instance().SdkVersion)},
        {"implementation", config ? Core::Variant(ImplementationName(config->Type())) : Core::Variant()},
        {"configuration", config ? Core::Variant(config->Name()) : Core::Variant()},
        {"mediatorConfig", mediatorConfig}};
    Record("initializedConfig", fields, nullptr, false);
}

// Reports the attempt to show an ad before its outcome is known; a displayed or failed event
// follows under the same slot or line item. It has no line item to merge, so the identifying
// fields are set one by one.
void ReportService::ReportAttemptAd(const std::string& slotName, AdSlotType slotType,
                                    const std::string& networkLineItemId, const std::string& networkLineItemName,
                                    LoadStates loadState, std::int64_t precacheMs, std::int32_t rotationCount,
                                    const std::string& impressionId, const std::string& networkType,
                                    const std::string& creativeId)
{
    Core::VariantMap fields{{"adSlotName", slotName},         {"adSlotType", Lower(slotType)},
                            {"loadState", Lower(loadState)},  {"precacheMs", precacheMs},
                            {"rotationCount", rotationCount}, {"impressionId", impressionId},
                            {"networkType", networkType}};
    // Called last because it decides by mediator which fields identify the ad; none of the fields
    // set above depends on it.
    AddCreativeOrBiddingFields(fields, networkLineItemId, networkLineItemName, networkType, creativeId);
    Record("attemptAd", fields, nullptr, false);
}

// Carries just the slot and its type, as no ad and no impression are involved.
void ReportService::ReportSkippedAd(const std::string& slotName, AdSlotType slotType)
{
    Core::VariantMap fields{{"adSlotName", slotName}, {"adSlotType", Lower(slotType)}};
    Record("skippedAd", fields, nullptr, false);
}

// A loaded ad that was given up without being shown. The cache time is sent even when it is 0,
// since it tells how long the ad was held.
void ReportService::ReportDiscardedAd(const LineItem* lineItem, std::int64_t cachedMs, DiscardCauses cause)
{
    Core::VariantMap fields{{"cachedMs", cachedMs}, {"cause", Upper(cause)}};
    Record("discardedAd", fields, lineItem, false);
}

// The slot's side of a failed show. It has no impression id; that is in `ReportFailedAdDetails`,
// along with the network's data.
void ReportService::ReportFailedAd(const std::string& slotName, const AdSlot* adSlot, AdSlotType slotType,
                                   const std::string& surfaceName, std::int64_t attemptMs, std::int32_t rotationCount,
                                   FailedAdCauses cause, const std::string& message, std::int64_t showCreativeMs)
{
    Core::VariantMap fields{{"adSlotName", slotName}, {"adSlotType", Lower(slotType)},   {"surfaceName", surfaceName},
                            {"attemptMs", attemptMs}, {"rotationCount", rotationCount},  {"cause", Upper(cause)},
                            {"message", message},     {"showCreativeMs", showCreativeMs}};
    ReportFields::AddSelectAdsResultFieldsToCustomFields(&fields, adSlot, true);
    Record("failedAd", fields, nullptr, false);
}

// Counterpart of `ReportImpressionDetails` for an ad that could not be shown. It asks for an
// upload at once, whereas `ReportFailedAd` does not.
void ReportService::ReportFailedAdDetails(const std::string& impressionId, const std::string& networkLineItemId,
                                          const std::string& networkLineItemName, std::optional<double> revenue,
                                          const std::string& networkRequestId, const std::string& networkType,
                                          std::int64_t cachedMs, const std::string& creativeId)
{
    Core::VariantMap fields{
        {"impressionId", impressionId}, {"networkRequestId", networkRequestId}, {"networkType", networkType}};
    // A missing, zero or negative revenue leaves the field out. A positive one goes as text, so
    // 1.5 is sent as "1.5".
    if (revenue && *revenue > 0)
        fields.Set("revenue", NumberText(*revenue));
    if (cachedMs > 0)
        fields.Set("cachedMs", cachedMs);
    AddCreativeOrBiddingFields(fields, networkLineItemId, networkLineItemName, networkType, creativeId);
    Record("failedAdDetails", fields, nullptr, true);
}

// The display time is in milliseconds and sent as measured by the caller, with no lower bound
// applied.
void ReportService::ReportDismissedAd(const LineItem* lineItem, std::int64_t displayMs)
{
    Core::VariantMap fields{{"displayMs", displayMs}};
    Record("dismissedAd", fields, lineItem, false);
}

// The success that answers `ReportAttemptAd`. "attemptMs" and "showCreativeMs" are sent side by
// side, as `ReportFailedAd` does, so successes and failures can be compared.
void ReportService::ReportDisplayedAd(const LineItem* lineItem, std::int64_t attemptMs, std::int64_t showCreativeMs,
                                      std::int32_t rotationCount)
{
    Core::VariantMap fields{
        {"attemptMs", attemptMs}, {"showCreativeMs", showCreativeMs}, {"rotationCount", rotationCount}};
    Record("displayedAd", fields, lineItem, false);
}

// The app left the foreground around this ad. The display state tells how far the ad had come, and
// the three times are sent whether or not they apply to that state.
void ReportService::ReportBackgroundedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t loadMs,
                                         std::int64_t displayMs, std::int64_t backgroundMs)
{
    Core::VariantMap fields{{"displayState", Lower(displayState)},
                            {"loadMs", loadMs},
                            {"displayMs", displayMs},
                            {"backgroundMs", backgroundMs}};
    Record("backgroundedAd", fields, lineItem, false);
}

// Pairs with `ReportBackgroundedAd`. "cancelled" says whether the ad was given up on return, so
// one event type covers both ways of coming back.
void ReportService::ReportResumedAd(const LineItem* lineItem, DisplayStates displayState, std::int64_t backgroundMs,
                                    bool cancelled)
{
    Core::VariantMap fields{
        {"displayState", Lower(displayState)}, {"cancelled", cancelled}, {"backgroundMs", backgroundMs}};
    Record("resumedAd", fields, lineItem, false);
}

// The show counterpart of `ReportLoadLineItem`, with the start time but no count of attempts.
void ReportService::ReportShowLineItem(const LineItem* lineItem, std::int64_t startMs)
{
    Core::VariantMap fields{{"startMs", startMs}};
    Record("showLineItem", fields, lineItem, false);
}

// The experiment and its variant are separate fields here, while `ReportInitializedDetails` sends
// its experiments as one text under the same "zuva.experiment" name.
void ReportService::ReportFailedLoadDravexExperiment(const std::string& experiment, const std::string& variant,
                                                     const std::string& message)
{
    Core::VariantMap fields{
        {"zuva.experiment", experiment}, {"zuva.experiment.variant", variant}, {"message", message}};
    Record("failedLoadDravexExperiment", fields, nullptr, false);
}

// Lets a caller record an event type of its own with its own fields. It takes the same direct way
// as the consent events but waits for a later upload.
void ReportService::ReportCustom(const LineItem* lineItem, const std::string& type, Core::VariantMap* fields)
{
    RecordEvent(ReportEvent(type, fields, lineItem), false);
}

} // namespace Corvane::Ads::Managed
