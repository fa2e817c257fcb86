/*
 * Connects the prestitial ad events of ZuvaManager to the on-screen reports of one slot panel. The
 * constructor hands FullScreenPanel the manager's exists, create, precache and destroy operations
 * for prestitial ads, and Subscribe registers one handler per event. A handler reports only while
 * the panel is active and the ad carries this panel's slot name.
 */
#include "Tools/AdsDebug/ZuvaUIPrestitialManager.h"

#include "Packages/CorvaneAds/Native/NativeInterface.h"

#include <QQuickImageProvider>

namespace Corvane::Ads::DebugMenu {

namespace {

constexpr std::string_view PrestitialTag = "ZuvaUIPrestitialManager";

} // namespace

ZuvaUIPrestitialManager::ZuvaUIPrestitialManager(QQuickItem* looks) :
    FullScreenPanel(looks,
                    {&ZuvaManager::IsPrestitialAdExists, &ZuvaManager::CreatePrestitialAd,
                     &ZuvaManager::PrecachePrestitialAd, &ZuvaManager::DestroyPrestitialAd},
                    false)
{}

void ZuvaUIPrestitialManager::Subscribe(ZuvaManager& manager)
{
    // Builds one handler per event. The inner lambda copies name and message because it outlives
    // this call, and the string_view stays valid because each caller passes a string literal.
    const auto toast = [this](std::string_view name, const char* message) {
        return [this, name, message](PrestitialAd& ad) {
            if (IsActiveAndEnabled() && DoesSlotNameMatch(ad.SlotName()))
                Report(PrestitialTag, name, message, false);
        };
    };
    Listen(manager.OnPrestitialAdClicked, toast("HandleAdClicked", "Ad clicked."));
    Listen(manager.OnPrestitialAdDismissed, toast("HandleAdDismissed", "Ad dismissed."));
    Listen(manager.OnPrestitialAdDisplayed, toast("HandleAdDisplayed", "Ad displayed."));
    Listen(manager.OnPrestitialAdFailedToDisplay, toast("HandleAdFailedToDisplay", "Ad failed to display."));
    Listen(manager.OnPrestitialAdFailedToLoad, toast("HandleAdFailedToLoad", "Ad failed to load."));
    Listen(manager.OnPrestitialAdLoaded, toast("HandleAdLoaded", "Ad loaded."));
    Listen(manager.OnPrestitialAdSkipped, toast("HandleAdSkipped", "Ad skipped."));
}

} // namespace Corvane::Ads::DebugMenu
