#pragma once

#include "Runtime/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace Corvane::Ads::DebugMenu {

/// The screens of the ads debug menu, for screenshots.
enum class AdsDebugScreen {
    Slots,
    Interstitial,
    Prestitial,
    Rewarded,
    MultipleRewarded,
    Banner,
    Placement,
    MultiplePlacements,
    SharedSet,
    CustomContent,
    CustomContentItems,
    CustomContentPayload,
    CustomSlot,
    Settings,
    Privacy,
    ImpressionData,
    AdNetworks,
    Dialog
};

/// Each screen with the name of its pictures.
std::vector<std::pair<std::string, AdsDebugScreen>> AdsDebugScreens();

/// The menu over an empty scene, walked to the screen, over an ads manager that has not started (so that its
/// panels show what they show before the first answer of the SDK). It lives until the scene ends.
Runtime::Task<> ShowAdsDebugScreen(AdsDebugScreen screen);

} // namespace Corvane::Ads::DebugMenu
