#pragma once

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Tools/AdsDebug/SlotPanel.h"

namespace Corvane::Ads::DebugMenu {

/// Several rewarded slots at once, one row each, named by a comma-separated slot value.
class ZuvaUIRewardedMultipleAdSlotManager final : public SlotPanel
{
public:
    explicit ZuvaUIRewardedMultipleAdSlotManager(QQuickItem* looks);

    /// Splits the value on "," and labels row i with name i.
    void SetSlotName(OptionalText slotName) override;
    void Create() override {}
    void Precache() override {}
    void Show() override {}
    void Hide() override {}
    void Dispose() override {}
    void DismissBrandedHUD() {}

    void CreateRewardAd(int index);
    void PrecacheRewardAd(int index);
    void ShowRewardedAd(int index);
    void DisposeRewardedAd(int index);
    /// The first row labelled with the slot, or -1.
    int GetRewardedObjectIndex(const OptionalText& slot) const;
    int Rows() const { return static_cast<int>(_rows.size()); }
    const PanelLooks& Row(int index) const { return _rows.at(static_cast<std::size_t>(index)); }

    std::vector<std::string> SlotNames;
    std::string CurrentReward;
    std::string CurrentRewardLabel;

protected:
    void Awake() override;
    void Start() override;
    void Subscribe(ZuvaManager& manager) override;
    /// Its ads outlive it.
    bool DisposesOnExit() const override { return false; }

private:
    std::string RowSlot(int index) const;
    void RowButtons(int index, std::initializer_list<const char*> usable) const;
    void Toast(std::string_view eventName, const std::string& message) const;

    std::vector<PanelLooks> _rows;
};

} // namespace Corvane::Ads::DebugMenu
