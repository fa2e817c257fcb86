/*
 * Carries the part of an ad slot's life that does not depend on the kind of ad: requesting the
 * slot, picking a creative from its line items and sending impression and revenue data. A derived
 * controller calls RequestSlot, turns the answer into a slot with SlotFromResponse and calls
 * NextCreative again after each failed creative, since tried line items are skipped. The chosen
 * line item and its adapter, held in `_adSlot` and `_creativeAdapter`, are what the impression
 * methods read later, so both must be in place before an impression is reported. Revenue has to
 * reach the client's listeners before it is reported, because reporting clears it in the adapter.
 */
#include "Packages/CorvaneAds/Managed/Slots/AdSlotControllerBase.h"

#include "Packages/CorvaneAds/Managed/AdEntityMapper.h"
#include "Packages/CorvaneAds/Managed/Creatives/ConsentManagementCreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/Creatives/ImageCreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/Creatives/MraidCreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/Slots/AdControllerParameters.h"
#include "Packages/CorvaneAds/Managed/Slots/UnfulfilledBitmask.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Format.h"

#include <any>
#include <chrono>

namespace Corvane::Ads::Managed {

namespace {

// Gives the event a type of its own, because the run-scoped holder is asked for by type alone and
// no controller takes part in finding it.
struct ImpressionDataEvent
{
    Event<AdSlotControllerBase&, const AdImpressionData&> Event;
};

std::string TextOr(const std::optional<std::string>& text)
{
    return text.value_or(std::string());
}

} // namespace

// Only two causes keep their meaning on the display side. Any other one, such as
// No_Select_Ads_Result or Load_Line_Item_Failed, becomes Load_Failed.
FailedAdCauses ToFailedAdCause(FailedLoadAdCauses cause)
{
    switch (cause) {
    case FailedLoadAdCauses::Unfulfilled: return FailedAdCauses::Unfulfilled;
    case FailedLoadAdCauses::Ad_Abandoned: return FailedAdCauses::Ad_Abandoned;
    default: return FailedAdCauses::Load_Failed;
    }
}

Event<AdSlotControllerBase&, const AdImpressionData&>& AdSlotControllerBase::OnTrackImpressionData()
{
    return Runtime::RunScoped<ImpressionDataEvent>().Event;
}

AdSlotControllerBase::AdSlotControllerBase(std::shared_ptr<const AdControllerParameters> parameters) :
    _parameters(std::move(parameters))
{}

DisplayStates AdSlotControllerBase::GetEventState(DisplayStates displayState)
{
    switch (displayState) {
    case DisplayStates::Displayed: return DisplayStates::Displayed;
    case DisplayStates::ReadyToRotate: return DisplayStates::Waiting;
    default: return DisplayStates::Idle;
    }
}

// An empty id counts as missing. A slot with RequestId "r1" whose Ad is still null gives "r1",
// whatever the fallback is. When nothing is present a new id is made on each call, so a caller
// that needs the same id twice must keep the result.
std::string AdSlotControllerBase::GetImpressionId(const AdSlot* slot, const std::string& fallbackId)
{
    if (slot && slot->Ad && !slot->Ad->ImpressionId.empty())
        return slot->Ad->ImpressionId;
    if (slot && !slot->RequestId.empty())
        return slot->RequestId;
    if (!fallbackId.empty())
        return fallbackId;
    return Platform::NewGuid();
}

const std::string& AdSlotControllerBase::SlotName() const
{
    // The method returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return _parameters ? _parameters->SlotName : none;
}

// Resets the bookkeeping of one load and nothing else: load state, display state, slot and adapter
// stay as they are. MinValue is the value that IsSet takes for "not set". An override should call
// this first and then clear its own fields.
void AdSlotControllerBase::SetInternalAdParametersToInitial()
{
    _lastProviderError.clear();
    _creativesAttempted = 0;
    _loadStartTime = Runtime::DateTime::MinValue();
    _loadCompleteTime = Runtime::DateTime::MinValue();
    _providerFailed = false;
    _clientTargetingFailed = false;
}

AdValidation AdSlotControllerBase::ValidateAdModel(LineItem* lineItem) const
{
    // An id of 0 or a line item without content is treated like no ad at all.
    if (!lineItem || lineItem->LineItemId == 0 || !lineItem->HasAdContent())
        return {"selectAds did not return an ad"};
    // Without parameters there is no slot type to compare with, so the item is refused.
    if (!_parameters || lineItem->Type != _parameters->SlotType)
        return {"wrong ad slot type"};
    return {};
}

std::optional<AdSlotControllerBase::Creative> AdSlotControllerBase::NextCreative(const AdSlot& slot,
                                                                                 ImagePlacementType imagePlacement,
                                                                                 RichPlacementType richPlacement,
                                                                                 FailedLoadLineItemCauses noAdapter,
                                                                                 const std::string& noAdapterMessage)
{
    // The walk starts from the front on each call and relies on the attempted mark to resume. If
    // the first of three items was tried and failed to load, the next call passes over it and
    // begins with the second.
    for (const auto& lineItem : slot.Ads) {
        if (!lineItem || lineItem->HasAttemptedLoad())
            continue;
        // Marked before any check, so that an item rejected below is not picked again by a later
        // call.
        lineItem->OnAttemptedLoad();
        // The count goes out before it is raised, so the first item tried after a reset is
        // reported with 0 earlier attempts.
        if (IReportService* reports = Reports())
            reports->ReportLoadLineItem(lineItem.get(), MillisecondsSince(_loadStartTime), _creativesAttempted);
        ++_creativesAttempted;
        if (const AdValidation model = ValidateAdModel(lineItem.get()); !model.IsValid()) {
            ReportLineItemFailed(lineItem.get(), FailedLoadLineItemCauses::Invalid_Line_Item,
                                 model.ErrorMessage.value_or(""));
            continue;
        }
        auto adapter = CreateCreativeAdapter(lineItem, imagePlacement, richPlacement);
        if (!adapter) {
            ReportLineItemFailed(lineItem.get(), noAdapter, noAdapterMessage);
            continue;
        }
        // This adapter never reaches the caller, so it has to be destroyed here before the next
        // item is tried.
        if (const AdValidation content = adapter->ValidateAd(); !content.IsValid()) {
            adapter->DestroyAd();
            ReportLineItemFailed(lineItem.get(), FailedLoadLineItemCauses::Invalid_Content,
                                 content.ErrorMessage.value_or(""));
            continue;
        }
        // Nothing has been loaded at this point. The caller takes over the adapter, must start its
        // load and must destroy it when it is no longer needed.
        return Creative{lineItem, std::move(adapter)};
    }
    return std::nullopt;
}

// Leaves the load state alone, since one failed item does not end the load: the caller may still
// find another creative.
void AdSlotControllerBase::ReportLineItemFailed(const LineItem* lineItem, FailedLoadLineItemCauses cause,
                                                const std::string& message)
{
    _failedLoadAdCause = FailedLoadAdCauses::Load_Line_Item_Failed;
    if (IReportService* reports = Reports())
        reports->ReportFailedLoadLineItem(SlotName(), _requestId, lineItem, MillisecondsSince(_loadStartTime), cause,
                                          message);
}

// A kind that does not override this cannot show third-party items: NextCreative gets no adapter
// for them, reports them with its `noAdapter` cause and goes on.
std::shared_ptr<ICreativeAdapter> AdSlotControllerBase::ThirdPartyCreativeHandler(const std::shared_ptr<LineItem>&)
{
    return nullptr;
}

// A null result means that this controller cannot show the item. The controller passes itself to
// the adapters made here as their delegate, which is how their callbacks come back to it.
std::shared_ptr<ICreativeAdapter> AdSlotControllerBase::CreateCreativeAdapter(const std::shared_ptr<LineItem>& lineItem,
                                                                              ImagePlacementType imagePlacement,
                                                                              RichPlacementType richPlacement)
{
    if (!lineItem)
        return nullptr;
    const std::shared_ptr<ICreativeAdapterDelegate> self = Runtime::Self(this);
    const std::shared_ptr<IReportService> reports = _parameters ? _parameters->ReportService : nullptr;
    switch (lineItem->CreativeType) {
    case AdCreativeType::Image:
        // None is how a kind says it has no place for this creative type, so the item is given up
        // instead of being laid out wrongly.
        if (imagePlacement == ImagePlacementType::None) {
            AdLogger::Warning(
                "AdSlotControllerBase CreateCreativeAdapter image needs to specify a image placement type");
            return nullptr;
        }
        AdLogger::Trace("AdSlotControllerBase CreateCreativeAdapter type Image");
        return ImageCreativeAdapter::Create(lineItem, self, reports, imagePlacement);
    case AdCreativeType::Rich:
        if (richPlacement == RichPlacementType::None) {
            AdLogger::Warning("AdSlotControllerBase CreateCreativeAdapter rich needs to specify a rich placement type");
            return nullptr;
        }
        AdLogger::Trace("AdSlotControllerBase CreateCreativeAdapter type Rich");
        return MraidCreativeAdapter::Create(lineItem, self, reports, richPlacement,
                                            _parameters ? _parameters->Endpoint : AdEngineEndpoint{});
    case AdCreativeType::ThirdParty:
        AdLogger::Trace("AdSlotControllerBase CreateCreativeAdapter type ThirdParty");
        return ThirdPartyCreativeHandler(lineItem);
    case AdCreativeType::Cmp:
        AdLogger::Trace("AdSlotControllerBase CreateCreativeAdapter type Cmp");
        return std::make_shared<ConsentManagementCreativeAdapter>(lineItem, self, reports);
    default: return nullptr;
    }
}

// Values in std::any come back only under the exact type they were stored with. That is why the
// delegate is converted to the interface pointer here; stored as the controller's own pointer
// type, it could not be read as an ICreativeAdapterDelegate.
std::map<std::string, std::any> AdSlotControllerBase::CreateUserInfoMap(const std::shared_ptr<LineItem>& lineItem)
{
    return {{"CreativeAdapterAd", lineItem},
            {"CreativeAdapterDelegate", std::shared_ptr<ICreativeAdapterDelegate>(Runtime::Self(this))},
            {"CreativeAdapterReportService", _parameters ? _parameters->ReportService : nullptr}};
}

void AdSlotControllerBase::InvokeOnTrackImpressionData(const AdImpressionData& data)
{
    auto& event = OnTrackImpressionData();
    if (event.HasListeners()) {
        // A listener may drop the last outside reference to the controller, so this one keeps it
        // alive until the event has been raised.
        const auto keep = Runtime::Self(this);
        event.Raise(*this, data);
    }
}

// Starts from the server's mask when there is one and adds the client's own causes to it. The two
// flags are independent, so both codes can end up in the same mask.
std::string AdSlotControllerBase::GetUnfulfilledMask(const AdSlot* slot) const
{
    UnfulfilledBitmask mask = slot && !slot->ServerUnfulfilledBitmask.empty()
                                  ? UnfulfilledBitmask(slot->ServerUnfulfilledBitmask)
                                  : UnfulfilledBitmask();
    if (_clientTargetingFailed)
        mask.AddCauseCode(UnfulfilledBitmask::CLIENT_TARGETING_FAILED_C28);
    if (_providerFailed)
        mask.AddCauseCode(UnfulfilledBitmask::PROVIDER_FAILED_C29);
    return mask.GetBitmask();
}

std::shared_ptr<AdSlot> AdSlotControllerBase::SlotFromResponse(const SelectAdsResponse& response) const
{
    const auto slots = AdEntityMapper::From(response);
    if (!slots || slots->empty())
        return nullptr;
    // A slot with the controller's own name wins; the first slot is the fallback when no name
    // matches.
    for (const auto& [name, slot] : *slots)
        if (name == SlotName())
            return slot;
    return slots->begin()->second;
}

// `_requestId` is read at the moment of the call, so it must be set before. The weak pointer is
// locked for the whole callback, which lets callers capture a plain `this` in `success` and
// `failure`: they do not run once the controller is gone.
void AdSlotControllerBase::RequestSlot(std::int32_t maxLineItems, std::function<void(const SelectAdsResponse&)> success,
                                       std::function<void(const std::string&)> failure)
{
    const std::weak_ptr<AdSlotControllerBase> weak = Runtime::Self(this);
    auto request = std::make_shared<SelectAdsRequest>(_parameters ? _parameters->Endpoint : AdEngineEndpoint{});
    request->Execute(
        {SlotName()}, maxLineItems, _requestId, _parameters ? _parameters->ReportService : nullptr,
        [weak, success = std::move(success)](const SelectAdsResponse& response) {
            if (const auto self = weak.lock())
                success(response);
        },
        [weak, failure = std::move(failure)](const std::optional<std::string>& message) {
            if (const auto self = weak.lock())
                failure(message.value_or(std::string()));
        },
        SelectAdsRetryLimit);
}

// Needs both the current line item and its adapter, because the fields come from the two together.
// Callers may use `_creativeAdapter` without another check once they get a value.
std::optional<AdImpressionDetails> AdSlotControllerBase::BuildImpressionDetails() const
{
    const LineItem* lineItem = CurrentLineItem();
    if (!lineItem || !_creativeAdapter)
        return std::nullopt;
    AdImpressionDetails details;
    details.impressionId = lineItem->ImpressionId;
    details.slotName = lineItem->AdSlotName;
    details.slotType = std::string(MemberName(lineItem->Type));
    details.creativeType = std::string(MemberName(lineItem->CreativeType));
    details.lineItemId = std::to_string(lineItem->LineItemId);
    details.creativeId = std::to_string(lineItem->CreativeId);
    details.providerId = lineItem->ProviderId;
    details.network = _creativeAdapter->NetworkName();
    // Whole milliseconds since the Unix epoch, in UTC, as text. The division drops the fraction,
    // so 2.5 ms after the epoch would give "2".
    details.attemptDate = std::to_string((Runtime::DateTime::UtcNow() - Runtime::DateTime::UnixEpoch()).Ticks() /
                                         Runtime::TimeSpan::TicksPerMillisecond);
    details.adGroupId = _creativeAdapter->GetAdGroupId();
    return details;
}

void AdSlotControllerBase::SendIlrdToClient()
{
    auto impression = BuildImpressionDetails();
    if (!impression)
        return;
    AdRevenueDetails revenue;
    // Unknown revenue is sent to the listeners as 0.
    revenue.revenue = _creativeAdapter->GetRevenue().value_or(0);
    revenue.currencyType = RevenueCurrency;
    revenue.precision = _creativeAdapter->GetPrecision();
    InvokeOnTrackImpressionData(AdImpressionData(std::move(impression), std::move(revenue)));
}

void AdSlotControllerBase::ReportImpressionIlrd()
{
    const LineItem* lineItem = CurrentLineItem();
    if (!lineItem || !_creativeAdapter) {
        AdLogger::Error(std::string(Tag()) +
                        " ReportImpressionIlrd: Failed to call reportImpressionIlrd due to line item or "
                        "creativeAdapter is not available");
        return;
    }
    if (IReportService* reports = Reports())
        reports->ReportImpressionIlrd(lineItem->ImpressionId, TextOr(_creativeAdapter->GetAdUnitFormat()),
                                      _creativeAdapter.get());
    // Cleared even when there is no report service, so the same revenue is not sent a second time.
    _creativeAdapter->ClearRevenueData();
}

void AdSlotControllerBase::OnReceivedIlrd()
{
    // This order matters: ReportImpressionIlrd clears the adapter's revenue data, and the client
    // would then be told 0 or stale values.
    SendIlrdToClient();
    ReportImpressionIlrd();
}

// Sends up to three reports for one impression. A missing line item or adapter does not stop them;
// its fields go out empty or as 0.
void AdSlotControllerBase::ReportImpression(bool isPrecache, const std::string& surfaceName)
{
    IReportService* reports = Reports();
    if (!reports)
        return;
    const LineItem* lineItem = CurrentLineItem();
    // Time the ad waited between the end of its load and its display. An ad that was not loaded
    // ahead counts as 0.
    const std::int64_t cachedMs = isPrecache ? MillisecondsSince(_loadCompleteTime) : 0;
    const auto* adapter = _creativeAdapter.get();
    std::string networkType = adapter ? TextOr(adapter->GetNetworkType()) : std::string();
    // Covers a missing adapter, a missing type and an empty one alike.
    if (networkType.empty())
        networkType = "networkType_missing";
    reports->ReportImpression(lineItem, networkType, cachedMs);
    if (!surfaceName.empty())
        reports->ReportImpressionSurfaced(lineItem, networkType, surfaceName, cachedMs);
    reports->ReportImpressionDetails(
        lineItem ? lineItem->ImpressionId : std::string(), adapter ? TextOr(adapter->NetworkLineItemId()) : "",
        adapter ? TextOr(adapter->NetworkLineItemName()) : "", adapter ? adapter->GetPublisherRevenue().value_or(0) : 0,
        adapter ? TextOr(adapter->NetworkRequestId()) : "", networkType, cachedMs,
        adapter ? TextOr(adapter->GetCreativeId()) : "");
}

// Negative when `to` lies before `from`. A time still at MinValue gives a huge span, so callers
// check IsSet where an unset time has to count as 0.
std::int64_t AdSlotControllerBase::Milliseconds(Runtime::DateTime from, Runtime::DateTime to)
{
    return (to - from).Ticks() / Runtime::TimeSpan::TicksPerMillisecond;
}

} // namespace Corvane::Ads::Managed
