#pragma once

#include "Core/Model/Ads/AdPlacementModels.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <functional>
#include <vector>

namespace Quadrel::Core {

/// Whether an interstitial may show after a game, by the server's placements, a daily display limit kept across
/// restarts and a frequency by games played; the ad service loads and shows it.
class IInterstitialAdService : public virtual Object
{
public:
    /// An interstitial shown by `TryDisplayInterstitial` or `TestShowInterstitial` has closed.
    virtual Event<>& OnAdClosed() = 0;
    virtual bool HasInterstitialRulesExists() const = 0;
    virtual bool CanShowInterstitial(InterstitialPlacement::PlacementType type) = 0;
    /// One attempt per game start; true when the ad is showing.
    virtual bool TryDisplayInterstitial(InterstitialPlacement::PlacementType type) = 0;
    virtual void LoadInterstitials(const std::vector<InterstitialPlacement>& placements) = 0;
    virtual void SetPlayerSeenGameStart() = 0;
    virtual void TestShowInterstitial() = 0;
    /// Shows one without rules; `onCompleted` runs when it closes, or at once when none can show.
    virtual void ShowInterstitial(std::function<void()> onCompleted) = 0;
};

} // namespace Quadrel::Core
