#pragma once

#include "Packages/CorvaneAds/Formats/AdSize.h"
#include "Packages/CorvaneAds/Formats/BannerPosition.h"
#include "Tools/AdsDebug/PlacementPanels.h"
#include "Tools/AdsDebug/SlotPanel.h"

namespace Corvane::Ads::DebugMenu {

/// The panel of one banner slot: where and how large the banner is made, and what the screen and the banner measure.
class ZuvaUIBannerManager final : public SlotPanel
{
public:
    /// The anchor of a banner that is given no position; the settings choose it.
    static inline BannerPosition Position = BannerPosition::Bottom;
    static constexpr int DefaultMaxWidthHeight = AdSize::MAX_BANNER_DEFAULT_HEIGHT_IN_DP;
    static constexpr Runtime::TimeSpan OrientationCheck = Runtime::TimeSpan::FromMilliseconds(100);

    explicit ZuvaUIBannerManager(QQuickItem* looks) : SlotPanel(looks) {}

    void Create() override;
    void Precache() override {}
    void Show() override;
    void Hide() override;
    void Dispose() override;
    void OnEnableMaxWidthBannerToggleClicked();

    /// A phone's standard banner; on a tablet the medium rectangle in landscape and the leaderboard otherwise.
    static AdSize GetDefaultAdSize();
    bool UseDefaultAdPosition() const;
    static bool IsInLandscape() { return DebugMenu::IsInLandscape(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void BindButtons() override;
    void Subscribe(ZuvaManager& manager) override;

private:
    Platform::Routine MonitorOrientation();

    Platform::RoutineHandle _orientationMonitor;
};

} // namespace Corvane::Ads::DebugMenu
