#include "Tools/AdsDebug/PlacementPanels.h"

#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Formats/CustomContentLoader.h"
#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"
#include "Packages/CorvaneAds/Formats/NativeBannerAd.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/Notices.h"

#include <QSysInfo>
#include <QVariantList>
#include <QVariantMap>

namespace Corvane::Ads::DebugMenu {

using Runtime::Format;

namespace {

constexpr std::string_view BannerTag = "ZuvaUIBannerManager";
constexpr std::string_view PlacementTag = "ZuvaUIDAPManager";
constexpr std::string_view CustomContentTag = "ZuvaUICustomContentManager";
constexpr Runtime::TimeSpan ToastShown = Runtime::TimeSpan::FromSeconds(3);
constexpr const char* EmptySurfaceText = "Surface name is null or empty.";

void Toast(const std::string& message)
{
    Commons::ShowDebugUI(Commons::DebugUIType::Toast, message);
}

} // namespace

std::string DeviceModel()
{
    return Runtime::ToLower(QSysInfo::prettyProductName().toStdString());
}

bool IsInLandscape()
{
    const Platform::Vector2 screen = Platform::Scene::Current().MainCamera().ScreenSize();
    return screen.X >= screen.Y;
}

// The banner panel.

AdSize ZuvaUIBannerManager::GetDefaultAdSize()
{
    if (!BannerUtils::IsTablet())
        return AdSize::Standard;
    return IsInLandscape() ? AdSize::Medium : AdSize::Leaderboard;
}

bool ZuvaUIBannerManager::UseDefaultAdPosition() const
{
    return _looks.Text("positionXInputField").empty() && _looks.Text("positionYInputField").empty();
}

void ZuvaUIBannerManager::Awake()
{
    _looks.SetText("deviceNameLabel", Format("Device Name: <{0}>", DeviceModel()));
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
    _looks.SetChecked("enableMaxWidthBannerToggle", false);
    OnEnableMaxWidthBannerToggleClicked();
    _looks.SetText("maxWidthHeightValInputField", std::to_string(DefaultMaxWidthHeight));
    _looks.SetInteractable("impressionDataButton", true);
    SetButtons({"createButton"});
    SlotPanel::OnEnable();
}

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
        const std::string details = args.LoadedAdDetails ? args.LoadedAdDetails->ToString() : "NULL";
        AdLogger::Info(Format("ZuvaUIBannerManager: HandleAdLoaded with loadedAdDetails {0}", details));
        Commons::ShowDebugUI(Commons::GetAutomationUIType(), Format("Ad Loaded.  loadedAdDetails {0}", details));
    });
}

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
    const int width = Runtime::ParseInt32(_looks.Text("adWidthInputField")).value_or(fallback.Width);
    const int height = Runtime::ParseInt32(_looks.Text("adHeightInputField")).value_or(fallback.Height);
    const int maxWidthHeight =
        Runtime::ParseInt32(_looks.Text("maxWidthHeightValInputField")).value_or(DefaultMaxWidthHeight);
    const std::string x = _looks.Text("positionXInputField");
    const std::string y = _looks.Text("positionYInputField");
    if (_looks.IsChecked("enableMaxWidthBannerToggle")) {
        const AdSize size = AdSize::MaxWidthWithHeightInDp(maxWidthHeight);
        if (y.empty())
            manager->CreateBannerAd(_slotName, size, Position, true);
        else
            manager->CreateBannerAd(_slotName, size, 0, Runtime::ParseInt32(y).value_or(0));
    } else {
        const AdSize size{width, height};
        if (UseDefaultAdPosition())
            manager->CreateBannerAd(_slotName, size, Position, true);
        else
            manager->CreateBannerAd(_slotName, size, Runtime::ParseInt32(x).value_or(0),
                                    Runtime::ParseInt32(y).value_or(0));
    }
    _looks.SetText("screenWidthLabel", Format("Screen Width: {0}", BannerUtils::ScreenWidthInPoints()));
    _looks.SetText("screenHeightLabel", Format("Screen Height: {0}", BannerUtils::ScreenHeightInPoints()));
    if (const auto banner = std::dynamic_pointer_cast<NativeBannerAd>(manager->GetBannerAd(_slotName))) {
        _looks.SetText("bannerWidthLabel", Format("Banner Width: {0}", BannerUtils::DpToPixels(banner->BannerWidth)));
        _looks.SetText("bannerHeightLabel",
                       Format("Banner Height: {0}", BannerUtils::DpToPixels(banner->BannerHeight)));
    }
    StopRoutine(_orientationMonitor);
    _orientationMonitor = StartRoutine(MonitorOrientation());
    SetButtons({"showButton"});
}

void ZuvaUIBannerManager::Show()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager || !manager->IsBannerAdExists(_slotName))
        return;
    manager->ShowBannerAd(_slotName);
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
    StopRoutine(_orientationMonitor);
    SetButtons({"createButton"});
}

void ZuvaUIBannerManager::OnEnableMaxWidthBannerToggleClicked()
{
    const bool maxWidth = _looks.IsChecked("enableMaxWidthBannerToggle");
    _looks.SetEditable("maxWidthHeightValInputField", maxWidth);
    for (const char* field : {"positionXInputField", "adWidthInputField", "adHeightInputField"})
        _looks.SetEditable(field, !maxWidth);
}

Platform::Routine ZuvaUIBannerManager::MonitorOrientation()
{
    bool landscape = IsInLandscape();
    while (true) {
        co_await Platform::Wait::Seconds{OrientationCheck.TotalSeconds()};
        if (IsInLandscape() == landscape)
            continue;
        // A showing banner is made again for the new shape of the screen.
        if (_looks.IsInteractable("hideButton")) {
            Dispose();
            Create();
            Show();
        }
        landscape = IsInLandscape();
    }
}

// The placement panel.

ZuvaUIDAPManager::ZuvaUIDAPManager(QQuickItem* looks, bool isShared) : SlotPanel(looks), IsShared(isShared) {}

void ZuvaUIDAPManager::Awake()
{
    _looks.SetText("deviceNameLabel", Format("Device Name: <{0}>", DeviceModel()));
    if (!_looks.Has("surfaceNameInputField"))
        AdLogger::Error("surfaceNameInputField is not assigned. Surface name input field is required for DAP creation");
    SlotPanel::Awake();
}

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

void ZuvaUIDAPManager::Buttons(std::initializer_list<const char*> usable) const
{
    if (!IsShared)
        SetButtons(usable);
}

void ZuvaUIDAPManager::OnEnable()
{
    _looks.SetInteractable("impressionDataButton", true);
    Buttons({"createButton"});
    SlotPanel::OnEnable();
}

bool ZuvaUIDAPManager::DoesSlotNameAndSurfaceNameMatch(const DynamicAdPlacement& dap) const
{
    const std::string surface = SurfaceName();
    return _slotName && !surface.empty() && dap.SlotName() == _slotName && dap.SurfaceName() == surface;
}

void ZuvaUIDAPManager::Subscribe(ZuvaManager& manager)
{
    using Args = const DAPEventArgs&;
    const auto show = [this](std::string_view name, std::function<std::string(Args)> message, bool automation) {
        return [this, name, message = std::move(message), automation](DynamicAdPlacement& dap, Args args) {
            if (IsActiveAndEnabled() && DoesSlotNameAndSurfaceNameMatch(dap))
                Report(PlacementTag, name, message(args), automation);
        };
    };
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
        const std::string error = Format("{0} - {1}", TextOr(args.ErrorCode), TextOr(args.ErrorMessage));
        Commons::ShowDebugUI(Commons::GetAutomationUIType(),
                             Format("Credit Validation adSlot {0} for surface {1} Failed: {2}", TextOr(args.SlotName),
                                    TextOr(args.SurfaceName), error));
        _looks.SetText("rewardLabel", error);
    });
}

bool ZuvaUIDAPManager::HasSurface() const
{
    if (!SurfaceName().empty())
        return true;
    if (UIToastManager* toast = UIToastManager::Instance())
        toast->Toast(EmptySurfaceText, ToastShown);
    return false;
}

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
    const float scale = BannerUtils::ScaleFactor();
    manager.SetDAPIconPosition(_slotName, SurfaceName(), static_cast<int>(onScreen.x() / scale),
                               static_cast<int>(onScreen.y() / scale), static_cast<int>(onScreen.width() / scale),
                               static_cast<int>(onScreen.height() / scale));
}

void ZuvaUIDAPManager::CreateIcon(ZuvaManager& manager, const std::string& surface)
{
    manager.CreateDAPIcon(_slotName, surface, ZuvaManager::DEFAULT_MAX_AD_WIDTH, ZuvaManager::DEFAULT_MAX_AD_HEIGHT);
    _looks.SetEditable("surfaceNameInputField", false);
    PositionIcon(manager);
    StopRoutine(_orientationMonitor);
    _orientationMonitor = StartRoutine(MonitorOrientation());
}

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

void ZuvaUIDAPManager::Hide()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager || !manager->IsDAPExists(_slotName, SurfaceName()))
        return;
    manager->HideDAPIcon(_slotName, SurfaceName());
    Buttons({"showButton", "disposeButton"});
    _looks.SetShown("belowDapViewButton", false);
}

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

void ZuvaUIDAPManager::ButtonBelowClicked()
{
    constexpr const char* text = "Button below DAP Ad view clicked";
    Toast(text);
    AdLogger::Info(text);
}

Platform::Routine ZuvaUIDAPManager::MonitorOrientation()
{
    bool landscape = IsInLandscape();
    while (true) {
        co_await Platform::Wait::Seconds{OrientationCheck.TotalSeconds()};
        if (IsInLandscape() == landscape)
            continue;
        if (const auto manager = Manager())
            PositionIcon(*manager);
        if (_looks.IsInteractable("hideButton"))
            Show();
        landscape = IsInLandscape();
    }
}

// The custom content panel.

void ZuvaUICustomContentManager::BindButtons()
{
    Bind("createButton", &ZuvaUICustomContentManager::Create);
    Bind("loadButton", &ZuvaUICustomContentManager::Load);
    Bind("disposeButton", &ZuvaUICustomContentManager::Dispose);
    Bind("itemsBackButton", &ZuvaUICustomContentManager::SlotsItemPanelBackButtonPushed);
    Bind("jsonBackButton", &ZuvaUICustomContentManager::LineItemJSONPanelBackButtonPushed);
    Bind("handleButton", &ZuvaUICustomContentManager::URLHandleButtonPushed);
    Bind("trackButton", &ZuvaUICustomContentManager::URLTrackButtonPushed);
    _looks.OnSignal(SIGNAL(itemPressed()), Runtime::Weak(this, [this] {
                        const int index = _looks.Root() ? _looks.Root()->property("pressedItem").toInt() : -1;
                        if (index >= 0 && index < static_cast<int>(_lineItemCells.size()))
                            _lineItemCells[static_cast<std::size_t>(index)]->OnCellSelectionButtonPushed();
                    }));
}

void ZuvaUICustomContentManager::OnEnable()
{
    _looks.SetShown("slotsItemPanel", false);
    _looks.SetShown("lineItemJSONPanel", false);
    SetButtons({"loadButton"});
    SlotPanel::OnEnable();
}

void ZuvaUICustomContentManager::Subscribe(ZuvaManager& manager)
{
    const auto matches = [this](const OptionalText& slot) { return IsActiveAndEnabled() && slot == _slotName; };
    const auto toast = [](std::string_view name, const std::string& message) {
        AdLogger::Info(std::string(CustomContentTag) + ": " + std::string(name) + " " + message);
        Toast(message);
    };
    Listen(manager.OnCustomContentLoaded, [this, matches](CustomContentLoader&, const ContentLoadedEventArgs& args) {
        if (!matches(args.adSlotName))
            return;
        _customContents = args.customContents;
        ShowLineItems();
    });
    Listen(manager.OnCustomContentFailedToLoad,
           [matches, toast](CustomContentLoader&, const ContentLoadedEventArgs& args) {
               if (matches(args.adSlotName))
                   toast("HandleContentFailedToLoad", "Error message: " + TextOr(args.errorMessage));
           });
    Listen(manager.OnCustomContentFailedHandleClick,
           [matches, toast](CustomContentLoader&, const ClickEventArgs& args) {
               if (matches(args.adSlotName))
                   toast("HandleFailedClickHandle", "Failed to handle click: " + TextOr(args.urlString));
           });
    Listen(manager.OnCustomContentHandledClick, [matches, toast](CustomContentLoader&, const ClickEventArgs& args) {
        if (matches(args.adSlotName))
            toast("HandleSucceededClickHandle", "Successfully handled click: " + TextOr(args.urlString));
    });
}

void ZuvaUICustomContentManager::ShowLineItems()
{
    _looks.SetShown("slotsItemPanel", true);
    _looks.SetText("itemsBackButton", _customContents.empty() || !_customContents.front()
                                          ? "< (Unknown)"
                                          : "< " + TextOr(_customContents.front()->slotName));
    _lineItemCells.clear();
    QVariantList rows;
    for (std::size_t index = 0; index < _customContents.size(); ++index) {
        const auto& item = _customContents[index];
        const std::string label = "Line item: " + (item ? TextOr(item->lineItemId) : std::string());
        auto cell = Runtime::New<ZuvaCell>(std::to_string(index), label);
        cell->OnCellSelected.Add(this, [this](ZuvaCell& selected) { OnLineItemCellSelected(selected); });
        _lineItemCells.push_back(std::move(cell));
        rows.push_back(QVariantMap{{"label", PanelLooks::ToQt(label)}});
    }
    if (QQuickItem* root = _looks.Root())
        QMetaObject::invokeMethod(root, "setItems", Q_ARG(QVariant, rows));
}

void ZuvaUICustomContentManager::OnLineItemCellSelected(ZuvaCell& cell)
{
    const auto index = Runtime::ParseInt32(cell.Id);
    if (!index || *index < 0 || *index >= static_cast<int>(_customContents.size()))
        return;
    _activeItem = _customContents[static_cast<std::size_t>(*index)];
    if (!_activeItem)
        return;
    _looks.SetShown("lineItemJSONPanel", true);
    _looks.SetText("jsonBackButton", "< " + TextOr(_activeItem->slotName));
    _looks.SetText("jsonLabel", TextOr(_activeItem->JSONPayloadString));
}

void ZuvaUICustomContentManager::SlotsItemPanelBackButtonPushed()
{
    _lineItemCells.clear();
    if (QQuickItem* root = _looks.Root())
        QMetaObject::invokeMethod(root, "setItems", Q_ARG(QVariant, QVariantList()));
    _looks.SetShown("slotsItemPanel", false);
}

void ZuvaUICustomContentManager::LineItemJSONPanelBackButtonPushed()
{
    _activeItem.reset();
    _looks.SetText("jsonLabel", "");
    _looks.SetShown("lineItemJSONPanel", false);
}

void ZuvaUICustomContentManager::URLHandleButtonPushed()
{
    if (!_activeItem)
        return;
    const std::string url = _looks.Text("urlInputField");
    AdLogger::Info("handling: " + url);
    _activeItem->TrackAndHandleClicked(url);
}

void ZuvaUICustomContentManager::URLTrackButtonPushed()
{
    if (!_activeItem)
        return;
    const std::string url = _looks.Text("urlInputField");
    AdLogger::Info("tracking: " + url);
    _activeItem->TrackClicked(url);
}

void ZuvaUICustomContentManager::Create()
{
    if (StoppedByEditor())
        return;
    if (const auto manager = Manager())
        manager->CreateCustomContentLoader(_slotName);
    SetButtons({"loadButton", "disposeButton"});
}

void ZuvaUICustomContentManager::Load()
{
    if (const auto manager = Manager())
        manager->LoadCustomContentLoader(_slotName);
}

void ZuvaUICustomContentManager::Dispose()
{
    if (StoppedByEditor())
        return;
    if (const auto manager = Manager())
        manager->DestroyCustomContentLoader(_slotName);
    SetButtons({"loadButton"});
}

} // namespace Corvane::Ads::DebugMenu
