#pragma once

#include "Packages/CorvaneAds/Formats/BannerUtils.h"
#include "Tools/AdsDebug/SlotPanel.h"

namespace Corvane::Ads {
class CustomContentBase;
class DynamicAdPlacement;
class DAPEventArgs;
} // namespace Corvane::Ads

namespace Corvane::Ads::DebugMenu {

/// The device's model in lower case, as the panels show it.
std::string DeviceModel();
/// The screen is wider than tall.
bool IsInLandscape();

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

/// The panel of one dynamic ad placement: an icon on a named surface with a full-screen ad of its own.
class ZuvaUIDAPManager final : public SlotPanel, public IZuvaSharedAdPanel
{
public:
    static constexpr Runtime::TimeSpan OrientationCheck = Runtime::TimeSpan::FromMilliseconds(100);

    ZuvaUIDAPManager(QQuickItem* looks, bool isShared);

    void Create() override;
    void Precache() override;
    void Show() override;
    void Hide() override;
    void Dispose() override;
    void CreateForShared() override;
    void PrecacheForShared() override;
    void ShowForShared() override;
    void HideForShared() override { Hide(); }
    void DisposeForShared() override { Dispose(); }
    void ButtonBelowClicked();
    /// The text of the surface field.
    std::string SurfaceName() const { return _looks.Text("surfaceNameInputField"); }

    const bool IsShared;
    std::string CurrentReward;
    std::string CurrentRewardLabel;

protected:
    void Awake() override;
    void OnEnable() override;
    void BindButtons() override;
    void Subscribe(ZuvaManager& manager) override;

private:
    /// Refuses an empty surface with a toast.
    bool HasSurface() const;
    bool DoesSlotNameAndSurfaceNameMatch(const DynamicAdPlacement& dap) const;
    void Buttons(std::initializer_list<const char*> usable) const;
    void CreateIcon(ZuvaManager& manager, const std::string& surface);
    void PositionIcon(ZuvaManager& manager) const;
    Platform::Routine MonitorOrientation();

    Platform::RoutineHandle _orientationMonitor;
};

/// The panel of one custom content slot: the loader's operations, the line items of the last load, and the payload
/// of the item chosen, whose clicks can be tracked or handled.
class ZuvaUICustomContentManager final : public SlotPanel
{
public:
    explicit ZuvaUICustomContentManager(QQuickItem* looks) : SlotPanel(looks) {}

    void Create() override;
    void Precache() override { Load(); }
    void Load();
    void Show() override {}
    void Hide() override {}
    void Dispose() override;
    void SlotsItemPanelBackButtonPushed();
    void LineItemJSONPanelBackButtonPushed();
    void URLHandleButtonPushed();
    void URLTrackButtonPushed();
    void OnLineItemCellSelected(class ZuvaCell& cell);

    const std::vector<std::shared_ptr<CustomContentBase>>& CustomContents() const { return _customContents; }
    const std::vector<std::shared_ptr<ZuvaCell>>& LineItemCells() const { return _lineItemCells; }
    const std::shared_ptr<CustomContentBase>& ActiveItem() const { return _activeItem; }

protected:
    void OnEnable() override;
    void BindButtons() override;
    void Subscribe(ZuvaManager& manager) override;
    bool DisposesOnExit() const override { return true; }

private:
    void ShowLineItems();

    std::vector<std::shared_ptr<CustomContentBase>> _customContents;
    std::vector<std::shared_ptr<ZuvaCell>> _lineItemCells;
    std::shared_ptr<CustomContentBase> _activeItem;
};

} // namespace Corvane::Ads::DebugMenu
