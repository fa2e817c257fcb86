#pragma once

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Tools/AdsDebug/SlotPanel.h"

#include <cstdint>

namespace Corvane::Ads {
struct BrandedHudIcon;
class InterstitialAd;
class RewardedAd;
class RewardedAdEventArgs;
struct CreditSuccessEventArgs;
struct CreditFailureEventArgs;
} // namespace Corvane::Ads

namespace Corvane::Ads::DebugMenu {

/// The branded HUD of a full-screen panel: the image that the loaded ad offers, its title and subtext, and the
/// button that hides them.
struct BrandedHudParts
{
    QPointer<QQuickItem> Image;
    QPointer<QQuickItem> Title;
    QPointer<QQuickItem> Subtext;
    QPointer<QQuickItem> DismissButton;

    void Dismiss() const;
};

/// Downloads the icon's image (http and https only; anything else is reported as a failed request) and puts it on
/// the HUD, resized to the icon's size when `resize` is set and both sides are above 0. A failure is logged and
/// toasted and leaves the HUD as it was.
Platform::Routine LoadBrandedHud(BrandedHudIcon icon, BrandedHudParts hud, bool resize);

/// The ads manager's calls for one full-screen format.
struct FullScreenCalls
{
    bool (ZuvaManager::*Exists)(const OptionalText&) const;
    void (ZuvaManager::*Create)(const OptionalText&);
    void (ZuvaManager::*Precache)(const OptionalText&);
    void (ZuvaManager::*Destroy)(const OptionalText&);
};

/// What the single-slot full-screen panels share: create (disposing an ad already there), precache, show and
/// dispose, each only for an ad that exists, with the buttons that each leaves usable. A panel of a shared set
/// leaves its buttons alone.
class FullScreenPanel : public SlotPanel
{
public:
    FullScreenPanel(QQuickItem* looks, FullScreenCalls calls, bool isShared) :
        SlotPanel(looks), IsShared(isShared), _calls(calls)
    {}

    void Create() override;
    void Precache() override;
    void Show() override;
    void Hide() override {}
    void Dispose() override;
    /// Hides the branded HUD.
    void DismissBrandedHUD() const { Hud().Dismiss(); }

    const bool IsShared;

protected:
    /// Resets the buttons and the HUD.
    void OnEnable() override;
    /// A panel of a shared set runs the shared operations.
    void BindButtons() override;
    BrandedHudParts Hud() const;
    /// Before each create.
    virtual void BeforeCreate() {}
    /// The format's show call, for an ad that exists.
    virtual void ShowAd(ZuvaManager& manager) = 0;
    /// Around the destroy call, which only an existing ad gets.
    virtual void BeforeDispose() {}
    virtual void AfterDispose() {}
    void Buttons(std::initializer_list<const char*> usable) const;
    bool Exists(const ZuvaManager& manager) const { return (manager.*_calls.Exists)(_slotName); }

private:
    FullScreenCalls _calls;
};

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

/// The panel of one prestitial slot.
class ZuvaUIPrestitialManager final : public FullScreenPanel
{
public:
    explicit ZuvaUIPrestitialManager(QQuickItem* looks);

protected:
    void Subscribe(ZuvaManager& manager) override;
    void ShowAd(ZuvaManager& manager) override { manager.ShowPrestitialAd(_slotName); }
};

/// The panel of one rewarded slot, with the last validated reward.
class ZuvaUIRewardedManager final : public FullScreenPanel, public IZuvaSharedAdPanel
{
public:
    ZuvaUIRewardedManager(QQuickItem* looks, bool isShared);

    void CreateForShared() override;
    void PrecacheForShared() override;
    void ShowForShared() override;
    void HideForShared() override {}
    void DisposeForShared() override { Dispose(); }
    std::string GetSurfaceName() const { return SurfaceName(); }

    std::string CurrentReward;
    std::string CurrentRewardLabel;

protected:
    void Subscribe(ZuvaManager& manager) override;
    void ShowAd(ZuvaManager& manager) override;
    void BeforeDispose() override;
    void AfterDispose() override;

private:
    bool Matches(const RewardedAd& ad) const;
    /// The credit events of this panel's slot, shown on its own surface.
    bool MatchesCredit(const OptionalText& slot, const OptionalText& surface) const;
    void HandleCreditValidationSuccess(const CreditSuccessEventArgs& args);
    void HandleCreditValidationFailure(const CreditFailureEventArgs& args);
};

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
