/*
 * Drives one interstitial slot by hand and reports what the ads manager says about it. The
 * constructor hands the manager's interstitial calls to FullScreenPanel, while Subscribe ties the
 * manager's events to reports that are filtered by Matches. CreateForShared, PrecacheForShared and
 * ShowForShared are a second way in: they reach the manager directly, with the same _slotName and
 * the same app load id that BeforeCreate sets. A panel made with isShared also destroys its slot's
 * ad on dismissal.
 */
#include "Tools/AdsDebug/ZuvaUIInterstitialManager.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Runtime/Format.h"
#include "Tools/AdsDebug/Commons.h"

#include <QQuickImageProvider>

namespace Corvane::Ads::DebugMenu {

namespace {

constexpr std::string_view InterstitialTag = "ZuvaUIInterstitialManager";

} // namespace

using Runtime::Format;

// The member functions are matched by position: exists, create, precache, destroy. Showing takes a
// surface name as well, so it goes through ShowAd instead.
ZuvaUIInterstitialManager::ZuvaUIInterstitialManager(QQuickItem* looks, bool isShared) :
    FullScreenPanel(looks,
                    {&ZuvaManager::IsInterstitialAdExists, &ZuvaManager::CreateInterstitialAd,
                     &ZuvaManager::PrecacheInterstitialAd, &ZuvaManager::DestroyInterstitialAd},
                    isShared)
{}

// The shared create, precache and show calls set this id themselves, as they go straight to the
// manager.
void ZuvaUIInterstitialManager::BeforeCreate()
{
    NativeInterface::SetZuvaAppLoadId(PlaceholderAppLoadId);
}

void ZuvaUIInterstitialManager::ShowAd(ZuvaManager& manager)
{
    manager.ShowInterstitialAd(_slotName, SurfaceName());
}

bool ZuvaUIInterstitialManager::Matches(const InterstitialAd& ad) const
{
    return IsActiveAndEnabled() && DoesSlotNameMatch(ad.SlotName());
}

void ZuvaUIInterstitialManager::Subscribe(ZuvaManager& manager)
{
    // Handlers take a copy of this lambda, since the local is gone once Subscribe returns and the
    // events come later.
    const auto report = [this](std::string_view name, const std::string& message, bool automation) {
        Report(InterstitialTag, name, message, automation);
    };
    Listen(manager.OnInterstitialAdClicked, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdClicked", Format("Ad clicked at surface {0}", TextOr(args.SurfaceName)), false);
    });
    Listen(manager.OnInterstitialAdDisplayed, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdDisplayed", Format("Ad displayed at surface {0}", TextOr(args.SurfaceName)), false);
    });
    Listen(manager.OnInterstitialAdFailedToDisplay, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdFailedToDisplay", Format("Ad failed to display at surface {0}", TextOr(args.SurfaceName)),
                   false);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnInterstitialAdFailedMemoryThreshold, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdFailedMemoryThreshold",
                   Format("Ad failed to display: low memory at '{0}' at surface {1}", TextOr(args.Stage),
                          TextOr(args.SurfaceName)),
                   false);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnInterstitialAdFailedToLoad, [this, report](InterstitialAd& ad) {
        // The last argument is true here alone; the other reports pass false.
        if (Matches(ad))
            report("HandleAdFailedToLoad", "Ad failed to load.", true);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnInterstitialAdSkipped, [this, report](InterstitialAd& ad) {
        if (Matches(ad))
            report("HandleAdSkipped", "Ad skipped.", false);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnInterstitialAdDismissed, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdDismissed", Format("Ad dismissed at surface {0}", TextOr(args.SurfaceName)), false);
        // The manager is looked up anew when the event comes, so a missing one means that nothing
        // is destroyed. For a panel that is not shared, this handler leaves the ad alone.
        if (IsShared)
            if (const auto manager = Manager())
                manager->DestroyInterstitialAd(_slotName);
    });
    // A load does not go through report: the details are written to the log and shown in the debug
    // UI with different wording. A branded HUD is started only when the slot's icon exists and has
    // a url.
    Listen(manager.OnInterstitialAdLoaded, [this](InterstitialAd& ad, const AdEventArgs& args) {
        if (!Matches(ad))
            return;
        const std::string details = DetailsText(args.LoadedAdDetails);
        AdLogger::Info(Format("ZuvaUIInterstitialManager: HandleAdLoaded with loadedAdDetails {0}", details));
        Commons::ShowDebugUI(Commons::GetAutomationUIType(), Format("Ad Loaded.  loadedAdDetails {0}", details));
        if (const auto manager = Manager())
            if (const auto icon = manager->GetInterstitialBrandedHudIcon(_slotName); icon && icon->url)
                StartRoutine(LoadBrandedHud(*icon, Hud(), true));
    });
}

// Does nothing when StoppedByEditor() holds. Otherwise the app load id is set before the manager
// is asked, even if there turns out to be no manager.
void ZuvaUIInterstitialManager::CreateForShared()
{
    if (StoppedByEditor())
        return;
    NativeInterface::SetZuvaAppLoadId(PlaceholderAppLoadId);
    if (const auto manager = Manager())
        manager->CreateInterstitialAd(_slotName);
}

void ZuvaUIInterstitialManager::PrecacheForShared()
{
    if (StoppedByEditor())
        return;
    NativeInterface::SetZuvaAppLoadId(PlaceholderAppLoadId);
    if (const auto manager = Manager())
        manager->PrecacheInterstitialAd(_slotName);
}

void ZuvaUIInterstitialManager::ShowForShared()
{
    if (StoppedByEditor())
        return;
    NativeInterface::SetZuvaAppLoadId(PlaceholderAppLoadId);
    if (const auto manager = Manager())
        manager->ShowInterstitialAd(_slotName, SurfaceName());
}

} // namespace Corvane::Ads::DebugMenu
