#pragma once

#include "Tools/AdsDebug/SlotPanel.h"
#include "Tools/AdsDebug/ZuvaCell.h"

namespace Corvane::Ads {
class CustomContentBase;
}

namespace Corvane::Ads::DebugMenu {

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
