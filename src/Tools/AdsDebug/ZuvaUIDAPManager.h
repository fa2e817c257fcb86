#pragma once

#include "Tools/AdsDebug/IZuvaSharedAdPanel.h"
#include "Tools/AdsDebug/SlotPanel.h"

namespace Corvane::Ads {
class DynamicAdPlacement;
}

namespace Corvane::Ads::DebugMenu {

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

} // namespace Corvane::Ads::DebugMenu
