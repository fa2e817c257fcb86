#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Packages/CorvaneAds/Managed/Creatives/ICreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/Creatives/ICreativeAdapterDelegate.h"
#include "Packages/CorvaneAds/Managed/SelectAdsRequest.h"
#include "Packages/CorvaneAds/Managed/SlotStates.h"
#include "Packages/CorvaneAds/Managed/Slots/AdControllerParameters.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"
#include "Runtime/MainLoop.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

class IReportService;

/// Drives one ad slot of the managed engine: asks the ad decision engine for the slot, walks its line items through
/// creative adapters until one loads, shows it and reports every step. Runs on the main thread; the kinds derive
/// from it and implement the adapter callbacks.
class AdSlotControllerBase : public virtual Object, public ICreativeAdapterDelegate
{
public:
    static constexpr const char* LOG_TAG = "AdSlotControllerBase";
    static constexpr const char* ConfirmDismissMessageKey = "confirmDismissMessage";
    static constexpr const char* ConfirmDismissMessageDefault =
        "Are you sure you want to exit? You won't get the reward.";
    static constexpr const char* ConfirmDismissStopButtonKey = "confirmDismissStopButton";
    static constexpr const char* ConfirmDismissStopButtonDefault = "Yes";
    static constexpr const char* ConfirmDismissResumeButtonKey = "confirmDismissResumeButton";
    static constexpr const char* ConfirmDismissResumeButtonDefault = "No";
    static constexpr const char* ProgressText = "Loading...";
    static constexpr const char* RevenueCurrency = "USD";
    static constexpr int SelectAdsRetryLimit = 5;

    /// Raised with the controller that showed the impression.
    static Event<AdSlotControllerBase&, const AdImpressionData&>& OnTrackImpressionData();

    explicit AdSlotControllerBase(std::shared_ptr<const AdControllerParameters> parameters);
    ~AdSlotControllerBase() override = default;

    /// `Displayed` stays, `ReadyToRotate` is reported as `Waiting`, anything else as `Idle`.
    static DisplayStates GetEventState(DisplayStates displayState);
    /// The line item's impression id, the slot's request id, the fallback, or a fresh id, the first one present.
    static std::string GetImpressionId(const AdSlot* slot, const std::string& fallbackId);

    LoadStates LoadState() const { return _loadState; }
    DisplayStates DisplayState() const { return _displayState; }
    const std::shared_ptr<AdSlot>& Slot() const { return _adSlot; }
    const std::shared_ptr<ICreativeAdapter>& CurrentAdapter() const { return _creativeAdapter; }
    const std::string& RequestId() const { return _requestId; }
    const AdControllerParameters* Parameters() const { return _parameters.get(); }

    /// The value stored under the name when it is exactly of the asked type, else the default. Decoded numbers are
    /// 64-bit integers and doubles, so a 32-bit integer or a float asked for always gives the default.
    template <class T> T GetConfig(std::string_view name, T defaultValue) const;

    // The adapter callbacks without effect unless a kind gives them one.
    void OnAdResized() override {}
    void OnAdCollapsed() override {}
    void OnReceivedIlrd() override;

protected:
    virtual void SetInternalAdParametersToInitial();
    virtual AdValidation ValidateAdModel(LineItem* lineItem) const;
    virtual std::shared_ptr<ICreativeAdapter> ThirdPartyCreativeHandler(const std::shared_ptr<LineItem>& lineItem);
    virtual std::shared_ptr<ICreativeAdapter> CreateCreativeAdapter(const std::shared_ptr<LineItem>& lineItem,
                                                                    ImagePlacementType imagePlacement,
                                                                    RichPlacementType richPlacement);
    virtual std::map<std::string, std::any> CreateUserInfoMap(const std::shared_ptr<LineItem>& lineItem);

    /// A line item of the slot with the adapter that will load it.
    struct Creative
    {
        std::shared_ptr<LineItem> Item;
        std::shared_ptr<ICreativeAdapter> Adapter;
    };
    /// Tries the slot's line items that were not tried yet, in order, and answers the first whose model is valid and
    /// whose adapter holds valid content; none when every one fails. Each one tried is reported, and each failure
    /// with its cause: `noAdapter` is the cause when no adapter can be made for the item.
    std::optional<Creative> NextCreative(const AdSlot& slot, ImagePlacementType imagePlacement,
                                         RichPlacementType richPlacement, FailedLoadLineItemCauses noAdapter,
                                         const std::string& noAdapterMessage);
    /// Marks the load as failed by a line item and reports it with its cause.
    void ReportLineItemFailed(const LineItem* lineItem, FailedLoadLineItemCauses cause, const std::string& message);

    /// The kind's class tag in its log lines.
    virtual const char* Tag() const = 0;

    void InvokeOnTrackImpressionData(const AdImpressionData& data);
    std::string GetUnfulfilledMask(const AdSlot* slot) const;
    /// The slot of a selectAds answer by the controller's slot name, else the first; none without slots.
    std::shared_ptr<AdSlot> SlotFromResponse(const SelectAdsResponse& response) const;

    /// Sends the selectAds request of the current load; the answers come back while the controller lives.
    void RequestSlot(std::int32_t maxLineItems, std::function<void(const SelectAdsResponse&)> success,
                     std::function<void(const std::string&)> failure);

    // Impression data, shared by the kinds.
    std::optional<AdImpressionDetails> BuildImpressionDetails() const;
    void SendIlrdToClient();
    void ReportImpressionIlrd();
    void ReportImpression(bool isPrecache, const std::string& surfaceName);

    IReportService* Reports() const { return _parameters ? _parameters->ReportService.get() : nullptr; }
    const std::string& SlotName() const;
    LineItem* CurrentLineItem() const { return _adSlot ? _adSlot->Ad.get() : nullptr; }

    static Runtime::DateTime Now() { return Runtime::DateTime::Now(); }
    /// Whole milliseconds from `from` to `to`, truncated toward zero.
    static std::int64_t Milliseconds(Runtime::DateTime from, Runtime::DateTime to);
    static std::int64_t MillisecondsSince(Runtime::DateTime from) { return Milliseconds(from, Now()); }
    static bool IsSet(Runtime::DateTime time) { return time != Runtime::DateTime::MinValue(); }

    /// A callback that reaches this controller only while it lives, and keeps it alive while it runs.
    template <class Self, class Method> std::function<void()> Later(Self* self, Method method)
    {
        return [weak = std::weak_ptr<Self>(Runtime::Self(self)), method] {
            if (const auto strong = weak.lock())
                ((*strong).*method)();
        };
    }

    std::shared_ptr<ICreativeAdapter> _creativeAdapter;
    std::shared_ptr<AdSlot> _adSlot;
    std::string _surfaceName;
    LoadStates _loadState = LoadStates::Idle;
    DisplayStates _displayState = DisplayStates::Idle;
    FailedLoadAdCauses _failedLoadAdCause = FailedLoadAdCauses::Ad_Abandoned;
    std::string _requestId;
    CreativeAdapterType _creativeAdapterType = CreativeAdapterType::CreativeBannerAdapter;
    std::int32_t _creativesAttempted = 0;
    Runtime::DateTime _loadStartTime;
    Runtime::DateTime _loadCompleteTime;
    bool _providerFailed = false;
    bool _clientTargetingFailed = false;
    std::string _lastProviderError;

private:
    std::shared_ptr<const AdControllerParameters> _parameters;
};

template <class T> T AdSlotControllerBase::GetConfig(std::string_view name, T defaultValue) const
{
    if (!_parameters || !_parameters->Configurations)
        return defaultValue;
    const Core::Variant* value = _parameters->Configurations->Find(name);
    if (!value || value->IsNull())
        return defaultValue;
    if constexpr (std::same_as<T, bool>)
        return value->AsBool() ? *value->AsBool() : defaultValue;
    else if constexpr (std::same_as<T, std::int64_t>)
        return value->AsInteger() ? *value->AsInteger() : defaultValue;
    else if constexpr (std::same_as<T, double>)
        return value->AsDouble() ? *value->AsDouble() : defaultValue;
    else if constexpr (std::same_as<T, std::string>)
        return value->AsString() ? *value->AsString() : defaultValue;
    else
        return defaultValue;
}

/// The display failure that a load failure of that cause becomes.
FailedAdCauses ToFailedAdCause(FailedLoadAdCauses cause);

} // namespace Corvane::Ads::Managed
