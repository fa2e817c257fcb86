/*
 * Lets a tester create, show, hide and dispose the banner of one slot, with size and position read
 * from input fields. OnEnable resets the fields, Create turns them into a banner and starts
 * MonitorOrientation, and each operation ends by enabling just the buttons that make sense next.
 * Those button states also serve as memory: the monitor takes a usable hide button to mean that
 * the banner is showing. Events of the ads manager are reported only for this panel's slot.
 */
#include "Tools/AdsDebug/ZuvaUIBannerManager.h"

#include "Packages/CorvaneAds/Formats/BannerUtils.h"
#include "Packages/CorvaneAds/Formats/CustomContent.h"
#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"
#include "Packages/CorvaneAds/Formats/NativeBannerAd.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/Commons.h"

#include <QSysInfo>
#include <QVariantList>
#include <QVariantMap>

namespace Corvane::Ads::DebugMenu {

namespace {

constexpr std::string_view BannerTag = "ZuvaUIBannerManager";

} // namespace

using Runtime::Format;

// Phones get the standard size in both orientations; only on tablets does the screen's shape
// decide. The answer holds for the moment of the call, so OnEnable and Create each ask anew.
AdSize ZuvaUIBannerManager::GetDefaultAdSize()
{
    if (!BannerUtils::IsTablet())
        return AdSize::Standard;
    return IsInLandscape() ? AdSize::Medium : AdSize::Leaderboard;
}

// Both fields must be empty. One filled field is enough for explicit coordinates, and the empty
// one then counts as 0.
bool ZuvaUIBannerManager::UseDefaultAdPosition() const
{
    return _looks.Text("positionXInputField").empty() && _looks.Text("positionYInputField").empty();
}

void ZuvaUIBannerManager::Awake()
{
    _looks.SetText("deviceNameLabel", Format("Device Name: <{0}>", DeviceModel()));
    // This override replaces the base's Awake, so it has to call it for BindButtons to run.
    SlotPanel::Awake();
}

void ZuvaUIBannerManager::BindButtons()
{
    Bind("createButton", &ZuvaUIBannerManager::Create);
    Bind("showButton", &ZuvaUIBannerManager::Show);
    Bind("hideButton", &ZuvaUIBannerManager::Hide);
    Bind("disposeButton", &ZuvaUIBannerManager::Dispose);
    _looks.OnToggled("enableMaxWidthBannerToggle",
                     Runtime::Weak(this, [this] { OnEnableMaxWidthBannerToggleClicked(); }));
}

void ZuvaUIBannerManager::OnEnable()
{
    const AdSize size = GetDefaultAdSize();
    _looks.SetText("adWidthInputField", std::to_string(size.Width));
    _looks.SetText("adHeightInputField", std::to_string(size.Height));
    _looks.SetText("positionXInputField", "");
    _looks.SetText("positionYInputField", "");
    // The toggle's handler is called directly after the reset, so the editable fields match it
    // even if setting the state raises no signal.
    _looks.SetChecked("enableMaxWidthBannerToggle", false);
    OnEnableMaxWidthBannerToggleClicked();
    _looks.SetText("maxWidthHeightValInputField", std::to_string(DefaultMaxWidthHeight));
    _looks.SetInteractable("impressionDataButton", true);
    SetButtons({"createButton"});
    // The base comes last: the panel becomes visible and starts to hear events only once its
    // fields and buttons are reset.
    SlotPanel::OnEnable();
}

// The manager's events cover the banners of every slot, so each handler first checks that the
// banner is this panel's. Display results and loads use the automation notice type, while clicks
// and low memory use a plain toast.
void ZuvaUIBannerManager::Subscribe(ZuvaManager& manager)
{
    const auto matches = [this](const BannerAd& banner) {
        return IsActiveAndEnabled() && DoesSlotNameMatch(banner.SlotName());
    };
    Listen(manager.OnBannerAdClicked, [this, matches](BannerAd& banner) {
        if (matches(banner))
            Report(BannerTag, "HandleAdClicked", "Ad clicked.", false);
    });
    Listen(manager.OnBannerAdDisplayed, [this, matches](BannerAd& banner) {
        if (matches(banner))
            Report(BannerTag, "HandleOnAdDisplayed", "Ad displayed.", true);
    });
    Listen(manager.OnBannerAdFailedToDisplay, [this, matches](BannerAd& banner) {
        if (matches(banner))
            Report(BannerTag, "HandleAdFailedToDisplay", "Ad failed to display.", true);
    });
    Listen(manager.OnBannerAdFailedMemoryThreshold, [this, matches](BannerAd& banner, const AdEventArgs& args) {
        if (matches(banner))
            Report(BannerTag, "HandleAdFailedMemoryThreshold",
                   Format("Ad failed to display: low memory at '{0}'", TextOr(args.Stage)), false);
    });
    Listen(manager.OnBannerAdLoaded, [matches](BannerAd& banner, const AdEventArgs& args) {
        if (!matches(banner))
            return;
        // The details may be absent, and the notice then says "NULL" in their place.
        const std::string details = args.LoadedAdDetails ? args.LoadedAdDetails->ToString() : "NULL";
        AdLogger::Info(Format("ZuvaUIBannerManager: HandleAdLoaded with loadedAdDetails {0}", details));
        Commons::ShowDebugUI(Commons::GetAutomationUIType(), Format("Ad Loaded.  loadedAdDetails {0}", details));
    });
}

// Replaces the slot's banner with one made from the input fields. An existing banner is disposed
// first, then the toggle and the position fields choose among four ways to create the new one. The
// new banner is not shown yet, so only the show button is enabled at the end.
void ZuvaUIBannerManager::Create()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager)
        return;
    if (manager->IsBannerAdExists(_slotName)) {
        AdLogger::Info("banner exists, disposing");
        Dispose();
    } else {
        AdLogger::Info("banner doesn't exists");
    }
    // A field that holds no whole number keeps the default size, or the top left corner for a position.
    const AdSize fallback = GetDefaultAdSize();
    // The fallback applies to each field by itself: a width of "300" with an unreadable height
    // gives 300 by the default height.
    const int width = Runtime::ParseInt32(_looks.Text("adWidthInputField")).value_or(fallback.Width);
    const int height = Runtime::ParseInt32(_looks.Text("adHeightInputField")).value_or(fallback.Height);
    const int maxWidthHeight =
        Runtime::ParseInt32(_looks.Text("maxWidthHeightValInputField")).value_or(DefaultMaxWidthHeight);
    const std::string x = _looks.Text("positionXInputField");
    const std::string y = _looks.Text("positionYInputField");
    // A banner of maximum width ignores the x, width and height fields. With y at "50" it is
    // placed at 0, 50; with y empty it goes to the preset Position.
    if (_looks.IsChecked("enableMaxWidthBannerToggle")) {
        const AdSize size = AdSize::MaxWidthWithHeightInDp(maxWidthHeight);
        if (y.empty())
            manager->CreateBannerAd(_slotName, size, Position, true);
        else
            manager->CreateBannerAd(_slotName, size, 0, Runtime::ParseInt32(y).value_or(0));
    } else {
        const AdSize size{width, height};
        // An x of "20" and an empty y place the banner at 20, 0 rather than at the preset
        // Position.
        if (UseDefaultAdPosition())
            manager->CreateBannerAd(_slotName, size, Position, true);
        else
            manager->CreateBannerAd(_slotName, size, Runtime::ParseInt32(x).value_or(0),
                                    Runtime::ParseInt32(y).value_or(0));
    }
    _looks.SetText("screenWidthLabel", Format("Screen Width: {0}", BannerUtils::ScreenWidthInPoints()));
    _looks.SetText("screenHeightLabel", Format("Screen Height: {0}", BannerUtils::ScreenHeightInPoints()));
    // The cast gives null for a missing banner or one of another type, and the two size labels
    // then keep their former text.
    if (const auto banner = std::dynamic_pointer_cast<NativeBannerAd>(manager->GetBannerAd(_slotName))) {
        _looks.SetText("bannerWidthLabel", Format("Banner Width: {0}", BannerUtils::DpToPixels(banner->BannerWidth)));
        _looks.SetText("bannerHeightLabel",
                       Format("Banner Height: {0}", BannerUtils::DpToPixels(banner->BannerHeight)));
    }
    // An earlier monitor may still run if the manager no longer had the banner, since Dispose was
    // then not called. Stopping it first leaves a single monitor per panel.
    StopRoutine(_orientationMonitor);
    _orientationMonitor = StartRoutine(MonitorOrientation());
    SetButtons({"showButton"});
}

void ZuvaUIBannerManager::Show()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    // The banner may be gone from the manager although the button is still usable; the buttons are
    // then left as they are.
    if (!manager || !manager->IsBannerAdExists(_slotName))
        return;
    manager->ShowBannerAd(_slotName);
    // Enabling the hide button also tells MonitorOrientation that the banner is now on screen.
    SetButtons({"hideButton", "disposeButton"});
}

void ZuvaUIBannerManager::Hide()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager || !manager->IsBannerAdExists(_slotName))
        return;
    manager->HideBannerAd(_slotName);
    // With the hide button off, a rotation no longer causes the banner to be made again. The
    // monitor itself keeps running.
    SetButtons({"showButton", "disposeButton"});
}

void ZuvaUIBannerManager::Dispose()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager || !manager->IsBannerAdExists(_slotName))
        return;
    manager->DestroyBannerAd(_slotName);
    // The monitor belongs to the banner's life: Create starts it and it ends here, so nothing
    // checks the orientation without a banner.
    StopRoutine(_orientationMonitor);
    SetButtons({"createButton"});
}

// In maximum width mode only y and the height for that mode matter, so x, width and height are
// locked. Their text is kept for when the toggle is switched off.
void ZuvaUIBannerManager::OnEnableMaxWidthBannerToggleClicked()
{
    const bool maxWidth = _looks.IsChecked("enableMaxWidthBannerToggle");
    _looks.SetEditable("maxWidthHeightValInputField", maxWidth);
    for (const char* field : {"positionXInputField", "adWidthInputField", "adHeightInputField"})
        _looks.SetEditable(field, !maxWidth);
}

// Compares the orientation at fixed intervals with the last one seen. A screen turned and turned
// back between two checks goes unnoticed.
Platform::Routine ZuvaUIBannerManager::MonitorOrientation()
{
    bool landscape = IsInLandscape();
    while (true) {
        co_await Platform::Wait::Seconds{OrientationCheck.TotalSeconds()};
        if (IsInLandscape() == landscape)
            continue;
        // A showing banner is made again for the new shape of the screen.
        if (_looks.IsInteractable("hideButton")) {
            // The order matters: Create leaves the new banner unshown, so Show must follow to
            // bring back what the user saw. Create also starts a new monitor, which takes the
            // present orientation as its own starting point.
            Dispose();
            Create();
            Show();
        }
        // A hidden or not yet shown banner is left alone, but the new orientation is still
        // recorded, so the same turn is not handled again at the next check.
        landscape = IsInLandscape();
    }
}

} // namespace Corvane::Ads::DebugMenu
