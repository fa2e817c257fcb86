/*
 * Adds a load interval per slot name and the prestitial events to the shared interstitial flow. A
 * showing stores the next allowed load time in NotifyDisplayedAdEvent; Precache reads it and
 * either hands over to the base class or raises the skipped event. Both go through SlotKey to find
 * the entry, in a run-scoped map that does not belong to a single controller.
 */
#include "Packages/CorvaneAds/Managed/Slots/PrestitialController.h"

#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Packages/CorvaneAds/Managed/SlotStates.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneAds/Model/PrestitialAd.h"
#include "Runtime/Event.h"

namespace Corvane::Ads::Managed {

namespace {

struct PrestitialLoads
{
    std::map<std::string, Runtime::DateTime> NextAllowedLoad;
};

} // namespace

void PrestitialController::Raise(Event<PrestitialAd&>& event)
{
    // Holds on to the controller until the listeners have returned, as one of them may let go of
    // it.
    const auto keep = Runtime::Self(this);
    if (event.HasListeners())
        event.Raise(*this);
}

PrestitialController::PrestitialController(std::shared_ptr<const FullscreenAdControllerParameters> parameters) :
    InterstitialController(std::move(parameters))
{
    _creativeAdapterType = CreativeAdapterType::CreativePrestitialAdapter;
    // While the base constructor runs, a virtual call cannot reach this class's ShouldShowAd, so
    // the rule is drawn again here; the override returns true, which leaves _pretendToShowAd
    // false.
    DrawFrequencyRule();
}

std::map<std::string, Runtime::DateTime>& PrestitialController::NextAllowedLoad()
{
    return Runtime::RunScoped<PrestitialLoads>().NextAllowedLoad;
}

std::string PrestitialController::SlotKey() const
{
    if (const LineItem* lineItem = CurrentLineItem())
        return lineItem->AdSlotName;
    return Parameters() ? Parameters()->SlotName : std::string();
}

AdValidation PrestitialController::ValidateAdModel(LineItem* lineItem) const
{
    // The line item is retyped in place, so the caller's object changes too. Null and other types
    // go on to the base check as they are.
    if (lineItem && lineItem->Type == AdSlotType::Interstitial)
        lineItem->Type = AdSlotType::Prestitial;
    return InterstitialController::ValidateAdModel(lineItem);
}

void PrestitialController::Precache()
{
    AdLogger::Trace(std::string(LOG_TAG) + " Precache loadState=" + std::string(MemberName(LoadState())));
    const auto& loads = NextAllowedLoad();
    const auto found = loads.find(SlotKey());
    // No entry means that no showing has been recorded under this key. The comparison is strict:
    // at exactly the stored moment the load is still skipped.
    if (found == loads.end() || Now() > found->second) {
        InterstitialController::Precache();
        return;
    }
    AdLogger::Info("PrestitialController Prestitial load skipped.");
    NotifySkippedAdEvent();
}

void PrestitialController::Show()
{
    // In a state other than Idle the base decides, with precachedOnly set, so an ad that is still
    // loading is not waited for.
    if (LoadState() != LoadStates::Idle) {
        InterstitialController::Show(Surface(), true);
        return;
    }
    AdLogger::Info("PrestitialController An attempt to show a prestitial ad was made, but no ad was loading or loaded");
    NotifySkippedAdEvent();
}

void PrestitialController::NotifyDisplayedAdEvent()
{
    Raise(PrestitialAd::AdDisplayed);
    const LineItem* lineItem = CurrentLineItem();
    if (!lineItem && (!Parameters() || Parameters()->SlotName.empty()))
        return;
    // The line item's interval counts only above zero; otherwise the configured default applies,
    // which is 0 when unset. With 300, a showing at 12:00:00 blocks loads up to and including
    // 12:05:00.
    const std::int64_t interval = lineItem && lineItem->PrestitialLoadInterval > 0 ? lineItem->PrestitialLoadInterval
                                                                                   : GetDefaultPrestitialLoadInterval();
    NextAllowedLoad()[SlotKey()] = Now() + Runtime::TimeSpan::FromSeconds(static_cast<double>(interval));
}

void PrestitialController::NotifyLoadedAdEvent()
{
    Raise(PrestitialAd::AdLoaded);
}

void PrestitialController::NotifyFailedToLoadAdEvent()
{
    Raise(PrestitialAd::AdFailedToLoad);
}

void PrestitialController::NotifyFailedToDisplayAdEvent()
{
    Raise(PrestitialAd::AdFailedToDisplay);
}

void PrestitialController::NotifyDismissedAdEvent()
{
    Raise(PrestitialAd::AdDismissed);
}

void PrestitialController::NotifySkippedAdEvent()
{
    Raise(PrestitialAd::AdSkipped);
}

void PrestitialController::NotifyClickedAdEvent()
{
    Raise(PrestitialAd::AdClicked);
}

} // namespace Corvane::Ads::Managed
