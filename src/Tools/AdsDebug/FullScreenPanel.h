#pragma once

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Tools/AdsDebug/SlotPanel.h"

namespace Corvane::Ads {
struct BrandedHudIcon;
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
    /// The details of a loaded ad as the panels log them, or "NULL".
    static std::string DetailsText(const std::optional<LoadedAdDetails>& details);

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

} // namespace Corvane::Ads::DebugMenu
