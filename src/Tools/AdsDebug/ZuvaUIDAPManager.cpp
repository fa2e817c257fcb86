/*
 * Drives the debug panel of one dynamic ad placement, addressed by its slot name and the text of
 * the surface field. Button presses go to the manager, and its events come back as toasts, log
 * lines and the reward label. A panel that is not shared steps through create, precache, show,
 * hide and dispose by changing which buttons are usable, while a shared one creates the placement
 * on demand. Creating an icon also starts a routine that places it again after each change of
 * orientation. Since the surface field is the key to the placement, it is locked on creation and
 * released by Dispose.
 */
#include "Tools/AdsDebug/ZuvaUIDAPManager.h"

#include "Packages/CorvaneAds/Formats/BannerUtils.h"
#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Formats/CustomContent.h"
#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"
#include "Packages/CorvaneAds/Formats/NativeBannerAd.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/Commons.h"
#include "Tools/AdsDebug/PlacementPanels.h"
#include "Tools/AdsDebug/UIToastManager.h"

#include <QSysInfo>
#include <QVariantList>
#include <QVariantMap>

namespace Corvane::Ads::DebugMenu {

namespace {

constexpr std::string_view PlacementTag = "ZuvaUIDAPManager";
constexpr float ToastSeconds = 3;
constexpr const char* EmptySurfaceText = "Surface name is null or empty.";

} // namespace

using Runtime::Format;

ZuvaUIDAPManager::ZuvaUIDAPManager(QQuickItem* looks, bool isShared) : SlotPanel(looks), IsShared(isShared) {}

// A missing surface field is only logged; the panel still wakes up, with the base class's part
// coming last.
void ZuvaUIDAPManager::Awake()
{
    _looks.SetText("deviceNameLabel", Format("Device Name: <{0}>", DeviceModel()));
    if (!_looks.Has("surfaceNameInputField"))
        AdLogger::Error("surfaceNameInputField is not assigned. Surface name input field is required for DAP creation");
    SlotPanel::Awake();
}

// The same five buttons lead to either set of methods. IsShared is const, so the choice made here
// stays right for the panel's whole life.
void ZuvaUIDAPManager::BindButtons()
{
    if (IsShared) {
        Bind("createButton", &ZuvaUIDAPManager::CreateForShared);
        Bind("precacheButton", &ZuvaUIDAPManager::PrecacheForShared);
        Bind("showButton", &ZuvaUIDAPManager::ShowForShared);
        Bind("hideButton", &ZuvaUIDAPManager::HideForShared);
        Bind("disposeButton", &ZuvaUIDAPManager::DisposeForShared);
    } else {
        Bind("createButton", &ZuvaUIDAPManager::Create);
        Bind("precacheButton", &ZuvaUIDAPManager::Precache);
        Bind("showButton", &ZuvaUIDAPManager::Show);
        Bind("hideButton", &ZuvaUIDAPManager::Hide);
        Bind("disposeButton", &ZuvaUIDAPManager::Dispose);
    }
    Bind("belowDapViewButton", &ZuvaUIDAPManager::ButtonBelowClicked);
}

// Does nothing on a shared panel, where the order of presses is not enforced through button
// states: ShowForShared, for instance, first makes a placement that is missing.
void ZuvaUIDAPManager::Buttons(std::initializer_list<const char*> usable) const
{
    if (!IsShared)
        SetButtons(usable);
}

void ZuvaUIDAPManager::OnEnable()
{
    // Set directly and not through Buttons, so that it applies to a shared panel too.
    _looks.SetInteractable("impressionDataButton", true);
    Buttons({"createButton"});
    SlotPanel::OnEnable();
}

// Compares with the surface field as it stands when the event arrives. An empty field matches
// nothing, so once Dispose has cleared it, late events of the old placement are not reported by
// the handlers that use this test.
bool ZuvaUIDAPManager::DoesSlotNameAndSurfaceNameMatch(const DynamicAdPlacement& dap) const
{
    const std::string surface = SurfaceName();
    return _slotName && !surface.empty() && dap.SlotName() == _slotName && dap.SurfaceName() == surface;
}

void ZuvaUIDAPManager::Subscribe(ZuvaManager& manager)
{
    using Args = const DAPEventArgs&;
    // Builds a handler that filters by placement before it composes the message. The handler
    // outlives this method, so it owns its message function; the name is only a view and must
    // therefore come from a string literal.
    const auto show = [this](std::string_view name, std::function<std::string(Args)> message, bool automation) {
        return [this, name, message = std::move(message), automation](DynamicAdPlacement& dap, Args args) {
            if (IsActiveAndEnabled() && DoesSlotNameAndSurfaceNameMatch(dap))
                Report(PlacementTag, name, message(args), automation);
        };
    };
    // Builds a message function around the surface name: with "home", the click handler below says
    // "DAP Icon clicked at home." The captured pointers stay valid because the arguments are
    // literals.
    const auto at = [](const char* before, const char* after = "") {
        return [before, after](Args args) { return before + TextOr(args.SurfaceName) + after; };
    };
    Listen(manager.OnDAPIconLoaded, show("HandleDAPIconLoaded", [](Args) { return "DAP Icon loaded."; }, false));
    Listen(manager.OnDAPIconDisplayed, show("HandleDAPIconDisplayed", at("DAP Icon displayed at ", "."), false));
    Listen(manager.OnDAPIconClicked, show("HandleOnDAPIconClicked", at("DAP Icon clicked at ", "."), true));
    Listen(manager.OnDAPIconFailedToDisplay,
           show("HandleDAPIconFailedToDisplay", at("DAP Icon failed to display at ", "."), true));
    Listen(manager.OnDAPFailedMemoryThreshold, show(
                                                   "HandleDAPFailedMemoryThreshold",
                                                   [](Args args) {
                                                       return "DAP failed to display at " + TextOr(args.SurfaceName) +
                                                              ".: low memory at " + TextOr(args.Stage);
                                                   },
                                                   false));
    Listen(manager.OnFullScreenAdDisplayed,
           show("HandleFullScreenAdDisplayed", at("FullScreen Ad displayed at "), false));
    Listen(manager.OnFullScreenAdClicked, show("HandleFullScreenAdClicked", at("FullScreen Ad clicked at "), false));
    Listen(manager.OnFullScreenAdFailedToDisplay,
           show("HandleFullScreenAdFailedToDisplay", at("FullScreen Ad Failed to display at "), false));
    Listen(manager.OnFullScreenAdFailedToLoad,
           show("HandleFullScreenAdFailedToLoad", at("FullScreen Ad failed to load at "), false));
    Listen(manager.OnFullScreenAdDismissed,
           show("HandleFullScreenAdDismissed", at("FullScreen Ad dismissed at "), false));
    Listen(manager.OnFullScreenAdLoaded, [](DynamicAdPlacement&, Args args) {
        // Details may be absent, in which case the text says NULL instead of following a null
        // pointer.
        const std::string message = Format(
            "FullScreen Ad loaded at {0} onLoadedDetails {1} DAP Ad is of type Rewarded: {2}", TextOr(args.SurfaceName),
            args.LoadedAdDetails ? args.LoadedAdDetails->ToString() : "NULL", args.IsRewardedAd() ? "Yes" : "No");
        AdLogger::Info(message);
        Commons::ShowDebugUI(Commons::GetAutomationUIType(), message);
    });
    Listen(manager.OnCreditValidationSuccess, [this](const CreditSuccessEventArgs& args) {
        if (args.SurfaceName != SurfaceName())
            return;
        const RewardTexts reward = RewardTexts::Of(args);
        // The full text goes to the log, the short one to the debug message and the label. Neither
        // a later failure nor Dispose resets these two fields, so they hold the last validated
        // reward.
        CurrentReward = reward.Full;
        CurrentRewardLabel = reward.Short;
        AdLogger::Info("ZuvaUIDAPManager HandleCreditValidationSuccess current reward: " + CurrentReward);
        Commons::ShowDebugUI(Commons::GetAutomationUIType(),
                             Format("Credit Validation adSlot {0} for surface {1} Success: {2}", TextOr(args.SlotName),
                                    TextOr(args.SurfaceName), CurrentRewardLabel));
        _looks.SetText("rewardLabel", "Reward: " + CurrentRewardLabel);
    });
    Listen(manager.OnCreditValidationFailure, [this](const CreditFailureEventArgs& args) {
        if (args.SurfaceName != SurfaceName())
            return;
        AdLogger::Info("ZuvaUIDAPManager ZuvaUIDAPManager failed with error[" + TextOr(args.ErrorCode) + "," +
                       TextOr(args.ErrorMessage));
        // Code "12" with message "timeout" becomes "12 - timeout". It takes the reward's place in
        // the label until the next validation result or Dispose.
        const std::string error = Format("{0} - {1}", TextOr(args.ErrorCode), TextOr(args.ErrorMessage));
        Commons::ShowDebugUI(Commons::GetAutomationUIType(),
                             Format("Credit Validation adSlot {0} for surface {1} Failed: {2}", TextOr(args.SlotName),
                                    TextOr(args.SurfaceName), error));
        _looks.SetText("rewardLabel", error);
    });
}

// Without a toast manager the refusal is silent, but the result is still false, so callers stop
// either way.
bool ZuvaUIDAPManager::HasSurface() const
{
    if (!SurfaceName().empty())
        return true;
    if (UIToastManager* toast = UIToastManager::Instance())
        toast->Toast(EmptySurfaceText, ToastSeconds);
    return false;
}

// Places the icon over the panel's dapReference item. If that item is missing, the error is logged
// and the icon stays where it was.
void ZuvaUIDAPManager::PositionIcon(ZuvaManager& manager) const
{
    const QQuickItem* reference = _looks.Part("dapReference");
    if (!reference) {
        AdLogger::Error(Format("rectTransform cannot be null for ad slot {0} with surface name {1}", TextOr(_slotName),
                               SurfaceName()));
        return;
    }
    // The rectangle in the window's pixels, from its top left corner.
    const QRectF onScreen = reference->mapRectToScene(QRectF(0, 0, reference->width(), reference->height()));
    // The manager is given the rectangle divided by the scale factor, with fractions cut off. At a
    // scale of 3, a reference at (48, 1500) measuring 240 by 100 pixels gives position (16, 500)
    // and size 80 by 33.
    const float scale = BannerUtils::ScaleFactor();
    manager.SetDAPIconPosition(_slotName, SurfaceName(), static_cast<int>(onScreen.x() / scale),
                               static_cast<int>(onScreen.y() / scale), static_cast<int>(onScreen.width() / scale),
                               static_cast<int>(onScreen.height() / scale));
}

// The surface field must already hold the given surface, because PositionIcon looks the placement
// up by the field and not by this parameter.
void ZuvaUIDAPManager::CreateIcon(ZuvaManager& manager, const std::string& surface)
{
    manager.CreateDAPIcon(_slotName, surface, ZuvaManager::DEFAULT_MAX_AD_WIDTH, ZuvaManager::DEFAULT_MAX_AD_HEIGHT);
    // Later operations find the placement by the field's text, so an edit now would leave it out
    // of their reach.
    _looks.SetEditable("surfaceNameInputField", false);
    PositionIcon(manager);
    // Ends the monitor of an earlier icon first, so that repeated creation does not leave several
    // routines moving the icon.
    StopRoutine(_orientationMonitor);
    _orientationMonitor = StartRoutine(MonitorOrientation());
}

// Starts over when the placement already exists. With "home" in the field, Dispose destroys the
// old placement and empties and unlocks the field, "home" is written back, and CreateIcon makes
// the new one and locks the field again.
void ZuvaUIDAPManager::Create()
{
    if (StoppedByEditor() || !HasSurface())
        return;
    const auto manager = Manager();
    if (!manager)
        return;
    // Disposing empties the surface field: the placement is made again on the surface it was asked for.
    const std::string surface = SurfaceName();
    if (manager->IsDAPExists(_slotName, surface)) {
        AdLogger::Info("dap exists, disposing");
        Dispose();
        _looks.SetText("surfaceNameInputField", surface);
    } else {
        AdLogger::Info("dap doesn't exists");
    }
    CreateIcon(*manager, surface);
    Buttons({"precacheButton", "showButton"});
}

// Works only on a placement that Create has made; otherwise it returns without changing the
// buttons.
void ZuvaUIDAPManager::Precache()
{
    if (StoppedByEditor() || !HasSurface())
        return;
    const auto manager = Manager();
    if (!manager || !manager->IsDAPExists(_slotName, SurfaceName()))
        return;
    manager->PrecacheDAP(_slotName, SurfaceName());
    _looks.SetEditable("surfaceNameInputField", false);
    Buttons({"showButton", "disposeButton"});
}

// MonitorOrientation calls this again after a rotation, so it must stay harmless to repeat for an
// icon that is already showing.
void ZuvaUIDAPManager::Show()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager || !manager->IsDAPExists(_slotName, SurfaceName()))
        return;
    manager->ShowDAPIcon(_slotName, SurfaceName());
    Buttons({"showButton", "hideButton", "disposeButton"});
    _looks.SetShown("belowDapViewButton", true);
}

// The placement and its orientation monitor live on, so a hidden icon is still moved to the right
// place for the next Show.
void ZuvaUIDAPManager::Hide()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager || !manager->IsDAPExists(_slotName, SurfaceName()))
        return;
    manager->HideDAPIcon(_slotName, SurfaceName());
    // MonitorOrientation reads the state of hideButton to decide whether to show the icon again.
    Buttons({"showButton", "disposeButton"});
    _looks.SetShown("belowDapViewButton", false);
}

// The placement is destroyed before the field is emptied, since the field names it. The fields are
// reset even if no placement was found, which also clears a surface that was typed but never
// created.
void ZuvaUIDAPManager::Dispose()
{
    if (StoppedByEditor())
        return;
    if (const auto manager = Manager(); manager && manager->IsDAPExists(_slotName, SurfaceName())) {
        manager->DestroyDAP(_slotName, SurfaceName());
        StopRoutine(_orientationMonitor);
        Buttons({"createButton"});
    }
    _looks.SetEditable("surfaceNameInputField", true);
    _looks.SetText("surfaceNameInputField", "");
    _looks.SetText("rewardLabel", "Reward: None");
    _looks.SetShown("belowDapViewButton", false);
}

// Keeps an existing placement, where Create would replace it. That lets the shared precache and
// show call it on every press.
void ZuvaUIDAPManager::CreateForShared()
{
    if (!HasSurface())
        return;
    const auto manager = Manager();
    if (!manager || manager->IsDAPExists(_slotName, SurfaceName()))
        return;
    CreateIcon(*manager, SurfaceName());
}

void ZuvaUIDAPManager::PrecacheForShared()
{
    if (StoppedByEditor() || !HasSurface())
        return;
    // Makes the placement if needed. The surface field keeps its text, so the call below addresses
    // the same placement.
    CreateForShared();
    if (const auto manager = Manager())
        manager->PrecacheDAP(_slotName, SurfaceName());
}

void ZuvaUIDAPManager::ShowForShared()
{
    if (StoppedByEditor() || !HasSurface())
        return;
    CreateForShared();
    if (const auto manager = Manager())
        manager->ShowDAPIcon(_slotName, SurfaceName());
}

// Only reports the press. The button appears with Show and goes away with Hide and Dispose.
void ZuvaUIDAPManager::ButtonBelowClicked()
{
    constexpr const char* text = "Button below DAP Ad view clicked";
    PanelToast(text);
    AdLogger::Info(text);
}

// Never ends by itself: Dispose stops it when it destroys the placement, and CreateIcon stops it
// before starting another.
Platform::Routine ZuvaUIDAPManager::MonitorOrientation()
{
    bool landscape = IsInLandscape();
    while (true) {
        // Orientation is polled every 100 ms, or 0.1 s, so a rotation is noticed at the first
        // check after it.
        co_await Platform::Wait::Seconds{OrientationCheck.TotalSeconds()};
        if (IsInLandscape() == landscape)
            continue;
        // The reference item is measured afresh, because its place in the window can differ
        // between orientations.
        if (const auto manager = Manager())
            PositionIcon(*manager);
        if (_looks.IsInteractable("hideButton"))
            Show();
        // Remembered only once the change is handled. Without this, every later check would see a
        // difference and place the icon again ten times a second.
        landscape = IsInLandscape();
    }
}

} // namespace Corvane::Ads::DebugMenu
