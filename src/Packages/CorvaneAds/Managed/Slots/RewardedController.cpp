/*
 * Turns the notifications of the shared interstitial flow into rewarded events and reports how the
 * offer of a reward went. Event arguments are built at the moment of raising, so they carry the
 * credit flag as it stands then. The prompt and surface calls share Funnel, while DidNotOfferAd
 * chooses its report by how far the slot got. Skipped showings have no override here and stay with
 * the base class.
 */
#include "Packages/CorvaneAds/Managed/Slots/RewardedController.h"

#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/RewardedAd.h"

namespace Corvane::Ads::Managed {

RewardedController::RewardedController(std::shared_ptr<const FullscreenAdControllerParameters> parameters) :
    InterstitialController(std::move(parameters))
{
    _creativeAdapterType = CreativeAdapterType::CreativeRewardedAdapter;
    // Drawn once more because the base constructor cannot reach this class's ShouldShowAd, which
    // lets each showing through.
    DrawFrequencyRule();
}

void RewardedController::Raise(Event<RewardedAd&, const RewardedAdEventArgs&>& event)
{
    // Keeps the controller alive while listeners run, since one of them may release it.
    const auto keep = Runtime::Self(this);
    if (event.HasListeners())
        event.Raise(*this, CreateRewardedAdEventArgs());
}

RewardedAdEventArgs RewardedController::CreateRewardedAdEventArgs() const
{
    const std::string impressionId = GetImpressionId(Slot().get(), RequestId());
    AdLogger::Trace(std::string(LOG_TAG) + " CreateRewardedAdEventArgs surfaceName=" + Surface() +
                    " didReceiveCredit=" + (RewardCreditGranted() ? "true" : "false") + " requestId=" + RequestId() +
                    " impressionId=" + impressionId);
    return RewardedAdEventArgs(Surface(), RewardCreditGranted(), impressionId);
}

void RewardedController::NotifyLoadedAdEvent()
{
    Raise(RewardedAd::AdLoaded);
}

void RewardedController::NotifyFailedToLoadAdEvent()
{
    Raise(RewardedAd::AdFailedToLoad);
}

void RewardedController::NotifyDisplayedAdEvent()
{
    Raise(RewardedAd::AdDisplayed);
}

void RewardedController::NotifyFailedToDisplayAdEvent()
{
    Raise(RewardedAd::AdFailedToDisplay);
}

void RewardedController::NotifyDismissedAdEvent()
{
    // A dismissal is raised with or without a credit; listeners tell the two apart by the flag in
    // the arguments.
    Raise(RewardedAd::AdDismissedWithResult);
}

void RewardedController::NotifyClickedAdEvent()
{
    Raise(RewardedAd::AdClicked);
}

// The report is passed as a pointer to an IReportService member, so the four callers differ only
// in the operation name and that pointer. Without a current line item or a report service, only
// the trace line is written. A missing surface name is reported as empty text.
void RewardedController::Funnel(const char* operation, const OptionalText& surfaceName,
                                void (IReportService::*report)(const LineItem*, const std::string&))
{
    AdLogger::Trace(std::string(LOG_TAG) + " " + operation + " surfaceName=" + surfaceName.value_or(""));
    const LineItem* lineItem = CurrentLineItem();
    IReportService* reports = Reports();
    if (lineItem && reports)
        (reports->*report)(lineItem, surfaceName.value_or(""));
}

void RewardedController::DidPrompt(const OptionalText& surfaceName)
{
    Funnel("DidPrompt", surfaceName, &IReportService::ReportPrompted);
}

void RewardedController::DidPromptAccept(const OptionalText& surfaceName)
{
    Funnel("DidPromptAccept", surfaceName, &IReportService::ReportPromptAccept);
}

void RewardedController::DidSurface(const OptionalText& surfaceName)
{
    Funnel("DidSurface", surfaceName, &IReportService::ReportSurfaced);
}

void RewardedController::DidSurfaceClick(const OptionalText& surfaceName)
{
    Funnel("DidSurfaceClick", surfaceName, &IReportService::ReportSurfaceClick);
}

void RewardedController::DidNotOfferAd()
{
    // An ad that is on display was evidently offered, so there is nothing to report.
    if (DisplayState() == DisplayStates::Displayed)
        return;
    const AdSlot* slot = Slot().get();
    const std::string impressionId = GetImpressionId(slot, RequestId());
    AdLogger::Trace(std::string(LOG_TAG) + " DidNotOfferAd slot=" + (slot ? slot->AdSlotName : "") +
                    " impressionId=" + impressionId);
    IReportService* reports = Reports();
    if (!reports)
        return;
    // The order of the tests matters, as each branch relies on the ones before it: the slot is
    // read only once it is known to exist, and its mask only once it has an ad. A slot with an ad
    // and a server mask of "0100" is reported as unfulfilled, together with the last provider
    // error; the same slot with an empty mask is reported as Load_Failed.
    if (!slot)
        reports->ReportUnavailable("", "", nullptr, FailedAdCauses::No_Ad);
    else if (!slot->Ad)
        reports->ReportUnavailable(slot->AdSlotName, "", nullptr, FailedAdCauses::No_Ad);
    else if (!slot->ServerUnfulfilledBitmask.empty())
        reports->ReportUnfulfilled(slot->AdSlotName, impressionId, GetUnfulfilledMask(slot), _lastProviderError);
    else
        reports->ReportUnavailable(slot->AdSlotName, impressionId, slot, FailedAdCauses::Load_Failed);
}

} // namespace Corvane::Ads::Managed
