#pragma once

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Tools/AdsDebug/FullScreenPanel.h"
#include "Tools/AdsDebug/IZuvaSharedAdPanel.h"

#include <cstdint>

namespace Corvane::Ads {
class InterstitialAd;
}

namespace Corvane::Ads::DebugMenu {

/// The panel of one interstitial slot.
class ZuvaUIInterstitialManager final : public FullScreenPanel, public IZuvaSharedAdPanel
{
public:
    static constexpr std::int64_t PlaceholderAppLoadId = 123456789;

    ZuvaUIInterstitialManager(QQuickItem* looks, bool isShared);

    void CreateForShared() override;
    void PrecacheForShared() override;
    void ShowForShared() override;
    void HideForShared() override {}
    void DisposeForShared() override { Dispose(); }

protected:
    void Subscribe(ZuvaManager& manager) override;
    void BeforeCreate() override;
    void ShowAd(ZuvaManager& manager) override;
    void AfterDispose() override { DismissBrandedHUD(); }

private:
    /// The event is shown only while the panel is up and for its own slot.
    bool Matches(const InterstitialAd& ad) const;
};

} // namespace Corvane::Ads::DebugMenu
