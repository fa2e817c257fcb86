/*
 * Drives one rewarded slot from button press to validated reward. ZuvaManager events arrive
 * through Subscribe and are reported as logs and debug messages; a load also starts the branded
 * HUD and tells the manager that the ad was prompted and surfaced. Showing goes through
 * ShowForShared, whether it is asked for by ShowAd or through the shared panel interface. Credit
 * events are separate from ad events and are matched on slot and surface, and they alone fill
 * CurrentReward and CurrentRewardLabel, which BeforeDispose empties again.
 */
#include "Tools/AdsDebug/ZuvaUIRewardedManager.h"

#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Net/Http.h"
#include "Runtime/Format.h"
#include "Tools/AdsDebug/Commons.h"

#include <QQuickImageProvider>

namespace Corvane::Ads::DebugMenu {

namespace {

constexpr std::string_view RewardedTag = "ZuvaUIRewardedManager";

// Turns absent details into the text "NULL", so that the messages can be formatted without testing
// for them first.
std::string CallbackText(const std::optional<AdLifeCycleCallbackDetails>& details)
{
    return details ? details->ToString() : "NULL";
}

} // namespace

using Runtime::Format;

ZuvaUIRewardedManager::ZuvaUIRewardedManager(QQuickItem* looks, bool isShared) :
    FullScreenPanel(looks,
                    {&ZuvaManager::IsRewardedAdExists, &ZuvaManager::CreateRewardedAd, &ZuvaManager::PrecacheRewardedAd,
                     &ZuvaManager::DestroyRewardedAd},
                    isShared)
{}

// The manager argument is unused because ShowForShared fetches the manager itself. This gives both
// ways of showing the same checks and the same sequence of notifications.
void ZuvaUIRewardedManager::ShowAd(ZuvaManager& /*manager*/)
{
    ShowForShared();
}

// Drops the stored reward; the label that displays it is reset separately in AfterDispose.
void ZuvaUIRewardedManager::BeforeDispose()
{
    CurrentReward.clear();
    CurrentRewardLabel.clear();
}

void ZuvaUIRewardedManager::AfterDispose()
{
    DismissBrandedHUD();
    _looks.SetText("rewardLabel", "Reward: None");
}

// An inactive panel matches no ad, even one for its own slot.
bool ZuvaUIRewardedManager::Matches(const RewardedAd& ad) const
{
    return IsActiveAndEnabled() && DoesSlotNameMatch(ad.SlotName());
}

// The test of _slotName matters: without it, an event with no slot would equal a panel with no
// slot, since two empty optionals compare equal. An event without a surface never matches, because
// an empty optional differs from every string.
bool ZuvaUIRewardedManager::MatchesCredit(const OptionalText& slot, const OptionalText& surface) const
{
    return IsActiveAndEnabled() && _slotName && slot == _slotName && surface == SurfaceName();
}

void ZuvaUIRewardedManager::Subscribe(ZuvaManager& manager)
{
    // Each handler below copies this lambda, because the handlers are called after Subscribe has
    // returned. It holds only the panel pointer, so a copy is cheap.
    const auto report = [this](std::string_view name, const std::string& message, bool automation) {
        Report(RewardedTag, name, message, automation);
    };
    using Args = const RewardedAdEventArgs&;
    Listen(manager.OnRewardedAdClicked, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("HandleAdClicked", Format("Ad clicked. At surface: '{0}'", TextOr(args.SurfaceName)), false);
    });
    Listen(manager.OnRewardedAdDisplayed, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("OnAdDisplayed", Format("Ad displayed. At surface: '{0}'", TextOr(args.SurfaceName)), false);
    });
    Listen(manager.OnRewardedAdFailedToDisplay, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("HandleAdFailedToDisplay",
                   Format("Ad failed to display. at surface: '{0}' AdLifeCycleCallbackDetails:{1}",
                          TextOr(args.SurfaceName), CallbackText(args.AdLifeCycleCallbackDetails())),
                   true);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnRewardedAdFailedMemoryThreshold, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("HandleAdFailedMemoryThreshold",
                   Format("Ad failed memory threshold: low memory at '{0}' at surface: '{1}'", TextOr(args.Stage),
                          TextOr(args.SurfaceName)),
                   false);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnRewardedAdFailedToLoad, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("HandleAdFailedToLoad",
                   Format("Ad failed to load. AdLifeCycleCallbackDetails: {0}",
                          CallbackText(args.AdLifeCycleCallbackDetails())),
                   true);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnRewardedAdDismissedWithResult, [this, report](RewardedAd& ad, Args args) {
        // The two texts differ only in whether credit was received, and both take the surface as
        // {0}.
        if (Matches(ad))
            report("HandleAdDismissed",
                   Format(args.DidReceiveCredit() ? "Ad dismissed with credit. At surface: '{0}'"
                                                  : "Ad dismissed without credit. At surface: '{0}'",
                          TextOr(args.SurfaceName)),
                   false);
        if (IsShared)
            if (const auto manager = Manager())
                manager->DestroyRewardedAd(_slotName);
    });
    Listen(manager.OnRewardedAdLoaded, [this](RewardedAd& ad, Args args) {
        // Returns early because the rest works on _slotName rather than on the ad, so an ad for
        // another slot would load this panel's HUD and send its notifications.
        if (!Matches(ad))
            return;
        const std::string details = DetailsText(args.LoadedAdDetails);
        const std::string callback = CallbackText(args.AdLifeCycleCallbackDetails());
        AdLogger::Info(Format("ZuvaUIRewardedManager: HandleAdLoaded with impressionId:{0} loadedAdDetails:{1} "
                              "adLifeCycleCallbackDetails:{2}",
                              TextOr(args.ImpressionId()), details, callback));
        // The load is logged and shown before the manager is fetched, so it is reported even when
        // the steps below are skipped.
        Commons::ShowDebugUI(
            Commons::GetAutomationUIType(),
            Format("Ad Loaded.  loadedAdDetails {0}.  adLifeCycleCallbackDetails {1}", details, callback));
        const auto manager = Manager();
        if (!manager)
            return;
        // The HUD is optional: it is loaded only when the manager has an icon for the slot and
        // that icon has a url.
        if (const auto icon = manager->GetRewardedAdBrandedHudIcon(_slotName); icon && icon->url)
            StartRoutine(LoadBrandedHud(*icon, Hud(), true));
        // The prompt is notified before the surfacing, and both use the same SurfaceName() that
        // MatchesCredit later compares with the credit event.
        manager->DidPromptRewardedAd(_slotName, SurfaceName());
        manager->DidSurfaceRewardedAd(_slotName, SurfaceName());
    });
    Listen(manager.OnCreditValidationSuccess,
           [this](const CreditSuccessEventArgs& args) { HandleCreditValidationSuccess(args); });
    Listen(manager.OnCreditValidationFailure,
           [this](const CreditFailureEventArgs& args) { HandleCreditValidationFailure(args); });
}

void ZuvaUIRewardedManager::HandleCreditValidationSuccess(const CreditSuccessEventArgs& args)
{
    if (!MatchesCredit(args.SlotName, args.SurfaceName))
        return;
    const RewardTexts reward = RewardTexts::Of(args);
    // The full text is kept for the log, while the short one goes to the debug message and the
    // label.
    CurrentReward = reward.Full;
    CurrentRewardLabel = reward.Short;
    AdLogger::Info("ZuvaUIRewardedManager HandleCreditValidationSuccess current reward: " + CurrentReward);
    Commons::ShowDebugUI(Commons::GetAutomationUIType(),
                         Format("Credit Validation adSlot {0} for surface {1} Success: {2}", TextOr(args.SlotName),
                                TextOr(args.SurfaceName), CurrentRewardLabel));
    _looks.SetText("rewardLabel", "Reward: " + CurrentRewardLabel);
}

void ZuvaUIRewardedManager::HandleCreditValidationFailure(const CreditFailureEventArgs& args)
{
    // A failure replaces only the label text. CurrentReward and CurrentRewardLabel keep the last
    // successful credit until the panel is disposed or another credit arrives.
    if (!MatchesCredit(args.SlotName, args.SurfaceName))
        return;
    AdLogger::Info("ZuvaUIRewardedManager HandleCreditValidationFailure failed with error[" + TextOr(args.ErrorCode) +
                   "," + TextOr(args.ErrorMessage));
    // Code "12" with message "timeout" gives "12 - timeout", which serves both the debug message
    // and the label.
    const std::string error = Format("{0} - {1}", TextOr(args.ErrorCode), TextOr(args.ErrorMessage));
    Commons::ShowDebugUI(Commons::GetAutomationUIType(),
                         Format("Credit Validation adSlot {0} for surface {1} Failed: {2}", TextOr(args.SlotName),
                                TextOr(args.SurfaceName), error));
    _looks.SetText("rewardLabel", error);
}

// Does nothing when StoppedByEditor() returns true or there is no manager; PrecacheForShared and
// ShowForShared follow the same rule.
void ZuvaUIRewardedManager::CreateForShared()
{
    if (StoppedByEditor())
        return;
    if (const auto manager = Manager())
        manager->CreateRewardedAd(_slotName);
}

void ZuvaUIRewardedManager::PrecacheForShared()
{
    if (StoppedByEditor())
        return;
    if (const auto manager = Manager())
        manager->PrecacheRewardedAd(_slotName);
}

void ZuvaUIRewardedManager::ShowForShared()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager)
        return;
    // The surface is read once, so that the accept, the click and the show all carry the same
    // name. The two notifications go out before ShowRewardedAd.
    const std::string surface = SurfaceName();
    manager->DidPromptAcceptRewardedAd(_slotName, surface);
    manager->DidSurfaceClickRewardedAd(_slotName, surface);
    manager->ShowRewardedAd(_slotName, surface);
}

} // namespace Corvane::Ads::DebugMenu
