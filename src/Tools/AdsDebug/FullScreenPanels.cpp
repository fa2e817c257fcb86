/*
 * Drives the debug panels for interstitial, prestitial and rewarded ads, plus one panel that
 * handles several rewarded slots in rows. Button presses become ads manager calls for the panel's
 * slot, and the manager's events come back through the handlers set up in Subscribe, which log,
 * toast and change buttons or labels. When an interstitial or rewarded ad loads with a branded
 * icon, a coroutine downloads the picture and puts it on the HUD. The single-slot panels share one
 * create, precache, show and dispose cycle; the row panel has its own, with the slot names held in
 * its row labels.
 */
#include "Tools/AdsDebug/FullScreenPanels.h"

#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Managed/NovumWebRequestHelper.h"
#include "Packages/CorvaneAds/Managed/TrackingUrlList.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/Http.h"
#include "Platform/Quick/Views.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/Notices.h"

#include <QQuickImageProvider>
#include <map>
#include <mutex>

namespace Corvane::Ads::DebugMenu {

using Runtime::Format;

namespace {

constexpr std::string_view InterstitialTag = "ZuvaUIInterstitialManager";
constexpr std::string_view PrestitialTag = "ZuvaUIPrestitialManager";
constexpr std::string_view RewardedTag = "ZuvaUIRewardedManager";
constexpr std::string_view MultipleTag = "ZuvaUIRewardedMultipleAdSlotManager";
constexpr Runtime::TimeSpan ToastShown = Runtime::TimeSpan::FromSeconds(3);
constexpr Runtime::TimeSpan ImageTimeout = Runtime::TimeSpan::FromSeconds(Managed::TrackingUrlList::TIMEOUT);

/// The downloaded HUD images, which the panels' images show as "image://adsdebug/<key>".
class HudImages final : public QQuickImageProvider
{
public:
    HudImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

    // Storing a picture does not show it: the caller has to set the returned source on an item.
    // Keys count up and are not reused, so QML cannot mistake a new picture for one it has cached.
    static QString Put(QImage image)
    {
        QQmlEngine& engine = Platform::QmlEngine::Get();
        if (!engine.imageProvider("adsdebug"))
            engine.addImageProvider("adsdebug", new HudImages);
        Store& store = Images();
        // Qt may call requestImage from its image loading thread, so both functions hold this lock
        // while they use the map.
        const std::lock_guard lock(store.Mutex);
        const QString key = QString::number(++store.Next);
        // Only the latest images are worth keeping: a HUD shows one at a time.
        constexpr std::size_t kept = 16;
        // Room is made before the insert: with 16 pictures stored one is removed, and the new one
        // brings the count back to 16.
        while (store.Images.size() >= kept)
            store.Images.erase(store.Images.begin());
        store.Images[key] = std::move(image);
        return "image://adsdebug/" + key;
    }

    QImage requestImage(const QString& id, QSize* size, const QSize& /*requested*/) override
    {
        Store& store = Images();
        const std::lock_guard lock(store.Mutex);
        const auto found = store.Images.find(id);
        // The copy shares its pixels with the stored picture, so it is cheap, and it stays valid
        // after the entry is erased.
        const QImage image = found == store.Images.end() ? QImage() : found->second;
        if (size)
            *size = image.size();
        return image;
    }

private:
    struct Store
    {
        std::mutex Mutex;
        std::map<QString, QImage> Images;
        std::uint64_t Next = 0;
    };
    // The store is static and not a member of the provider, so Put can fill it without a provider
    // object, and the pictures do not go away with the engine that owns the provider.
    static Store& Images()
    {
        static Store store;
        return store;
    }
};

// The details are optional in the event; without them the text is "NULL", so the log line still
// has its place filled.
std::string DetailsText(const std::optional<LoadedAdDetails>& details)
{
    return details ? details->ToString() : "NULL";
}

std::string CallbackText(const std::optional<AdLifeCycleCallbackDetails>& details)
{
    return details ? details->ToString() : "NULL";
}

// A null item is skipped, so callers can pass parts that a panel does not have, as the row panel
// does with title and subtext.
void SetItemShown(QQuickItem* item, bool shown)
{
    if (item)
        item->setVisible(shown);
}

void SetItemInteractable(QQuickItem* item, bool interactable)
{
    if (item)
        item->setProperty("interactable", interactable);
}

// The warning is logged even when there is no toast manager to show it. A missing HTTP client, for
// instance, gives a message that ends in "Error: no network".
void Refuse(const std::string& url, const std::string& error)
{
    const std::string message = Format("Retrieve Image URL {0}. Error: {1}", url, error);
    AdLogger::Warning(message);
    if (UIToastManager* toast = UIToastManager::Instance())
        toast->Toast(message, ToastShown);
}

} // namespace

// The parts are hidden, not emptied: the image keeps its source, and the next LoadBrandedHud
// replaces the content before showing it again.
void BrandedHudParts::Dismiss() const
{
    SetItemShown(Image, false);
    SetItemInteractable(DismissButton, false);
    SetItemShown(Title, false);
    SetItemShown(Subtext, false);
}

// The steps that can fail come first, and the HUD is touched only once a decoded picture is at
// hand. Keep that order, or a failed download could leave a HUD that is half changed.
Platform::Routine LoadBrandedHud(BrandedHudIcon icon, BrandedHudParts hud, bool resize)
{
    const std::string url = icon.url.value_or("");
    // An address of any other scheme could name a file of the device: it is never requested.
    if (!Managed::TrackingUrlList::IsWebAddress(url)) {
        Refuse(url, "not an http or https address");
        co_return;
    }
    const auto http = Platform::Find<Platform::IHttpClient>();
    if (!http) {
        Refuse(url, "no network");
        co_return;
    }
    // The routine is suspended here until the response arrives. Code after this point must not
    // assume that the panel's items still exist.
    const Platform::HttpResponse response =
        co_await http->Send({.Method = "GET", .Url = url, .Timeout = ImageTimeout})->Completion();
    if (Managed::NovumWebRequestHelper::IsConnectionError(&response) ||
        Managed::NovumWebRequestHelper::IsProtocolError(&response)) {
        Refuse(url, response.ErrorText);
        co_return;
    }
    QImage texture = QImage::fromData(QByteArray::fromStdString(response.Body));
    // A body that Qt cannot decode as an image ends the routine before the HUD is touched.
    if (texture.isNull())
        co_return;
    if (resize && icon.height > 0 && icon.width > 0)
        texture = Utils::ResizeTexture2D(texture, static_cast<int>(icon.width), static_cast<int>(icon.height));
    if (hud.Image)
        hud.Image->setProperty("source", HudImages::Put(std::move(texture)));
    // The text is set even when the icon has none, so the title of an earlier ad does not linger
    // in the item.
    if (hud.Title)
        hud.Title->setProperty("text", PanelLooks::ToQt(icon.title.value_or("")));
    if (hud.Subtext)
        hud.Subtext->setProperty("text", PanelLooks::ToQt(icon.subtext.value_or("")));
    SetItemShown(hud.Image, true);
    SetItemInteractable(hud.DismissButton, true);
    // A missing title and an empty one are treated alike: both hide the item.
    SetItemShown(hud.Title, icon.title && !icon.title->empty());
    SetItemShown(hud.Subtext, icon.subtext && !icon.subtext->empty());
}

// What the full-screen panels share.

void FullScreenPanel::Buttons(std::initializer_list<const char*> usable) const
{
    if (!IsShared)
        SetButtons(usable);
}

BrandedHudParts FullScreenPanel::Hud() const
{
    return {_looks.Part("brandedHud"), _looks.Part("brandedHudTitle"), _looks.Part("brandedHudSubtext"),
            _looks.Part("dismissHudButton")};
}

// Puts the panel in its state without an ad: only createButton usable and no HUD texts. A shared
// panel skips the first call but still gets the rest.
void FullScreenPanel::OnEnable()
{
    Buttons({"createButton"});
    _looks.SetInteractable("impressionDataButton", true);
    _looks.SetInteractable("dismissHudButton", false);
    _looks.SetShown("brandedHudTitle", false);
    _looks.SetShown("brandedHudSubtext", false);
    SlotPanel::OnEnable();
}

void FullScreenPanel::BindButtons()
{
    auto* shared = IsShared ? dynamic_cast<IZuvaSharedAdPanel*>(this) : nullptr;
    // Pairs a button with the panel's own operation and its shared counterpart. The handler copies
    // both pointers because it runs after this lambda and its references are gone. The operations
    // are virtual, so a subclass override is what runs.
    const auto bind = [&](const char* button, void (FullScreenPanel::*own)(), void (IZuvaSharedAdPanel::*inSet)()) {
        _looks.OnPressed(button, Runtime::Weak(this, [this, shared, own, inSet] {
                             if (shared)
                                 (shared->*inSet)();
                             else
                                 (this->*own)();
                         }));
    };
    bind("createButton", &FullScreenPanel::Create, &IZuvaSharedAdPanel::CreateForShared);
    bind("precacheButton", &FullScreenPanel::Precache, &IZuvaSharedAdPanel::PrecacheForShared);
    bind("showButton", &FullScreenPanel::Show, &IZuvaSharedAdPanel::ShowForShared);
    bind("disposeButton", &FullScreenPanel::Dispose, &IZuvaSharedAdPanel::DisposeForShared);
    // Dismissing has no shared form, so this button acts on this panel alone even within a set.
    _looks.OnPressed("dismissHudButton", Runtime::Weak(this, [this] { DismissBrandedHUD(); }));
}

// Replaces instead of stacking: an ad already in the slot goes through Dispose first, so the
// subclass hooks also reset what the panel shows of it, such as the reward label.
void FullScreenPanel::Create()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager)
        return;
    BeforeCreate();
    if (Exists(*manager))
        Dispose();
    ((*manager).*_calls.Create)(_slotName);
    Buttons({"precacheButton", "showButton", "disposeButton"});
}

// Needs an ad that already exists in the slot. Afterwards precacheButton is off, while showing and
// disposing stay possible.
void FullScreenPanel::Precache()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager || !Exists(*manager))
        return;
    ((*manager).*_calls.Precache)(_slotName);
    Buttons({"showButton", "disposeButton"});
}

// Only disposeButton is left usable, so showing again from the buttons means disposing the ad and
// creating a new one.
void FullScreenPanel::Show()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager || !Exists(*manager))
        return;
    ShowAd(*manager);
    Buttons({"disposeButton"});
}

// Both hooks run whether or not the slot has an ad, so an override must not rely on one. When
// StoppedByEditor returns true, neither of them runs.
void FullScreenPanel::Dispose()
{
    if (StoppedByEditor())
        return;
    BeforeDispose();
    if (const auto manager = Manager(); manager && Exists(*manager)) {
        ((*manager).*_calls.Destroy)(_slotName);
        Buttons({"createButton"});
    }
    AfterDispose();
}

// The interstitial panel.

ZuvaUIInterstitialManager::ZuvaUIInterstitialManager(QQuickItem* looks, bool isShared) :
    FullScreenPanel(looks,
                    {&ZuvaManager::IsInterstitialAdExists, &ZuvaManager::CreateInterstitialAd,
                     &ZuvaManager::PrecacheInterstitialAd, &ZuvaManager::DestroyInterstitialAd},
                    isShared)
{}

// Create calls this before it looks for an old ad, so the id is set ahead of both the destroy and
// the create call.
void ZuvaUIInterstitialManager::BeforeCreate()
{
    NativeInterface::SetZuvaAppLoadId(PlaceholderAppLoadId);
}

void ZuvaUIInterstitialManager::ShowAd(ZuvaManager& manager)
{
    manager.ShowInterstitialAd(_slotName, SurfaceName());
}

// An event can concern an ad of another slot, so handlers ask this before they report. A disabled
// panel does not match either.
bool ZuvaUIInterstitialManager::Matches(const InterstitialAd& ad) const
{
    return IsActiveAndEnabled() && DoesSlotNameMatch(ad.SlotName());
}

void ZuvaUIInterstitialManager::Subscribe(ZuvaManager& manager)
{
    // The handlers below keep a copy of this lambda, because they are called after Subscribe has
    // returned. It holds only the panel pointer, so copying it costs little.
    const auto report = [this](std::string_view name, const std::string& message, bool automation) {
        Report(InterstitialTag, name, message, automation);
    };
    Listen(manager.OnInterstitialAdClicked, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdClicked", Format("Ad clicked at surface {0}", TextOr(args.SurfaceName)), false);
    });
    Listen(manager.OnInterstitialAdDisplayed, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdDisplayed", Format("Ad displayed at surface {0}", TextOr(args.SurfaceName)), false);
    });
    Listen(manager.OnInterstitialAdFailedToDisplay, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdFailedToDisplay", Format("Ad failed to display at surface {0}", TextOr(args.SurfaceName)),
                   false);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnInterstitialAdFailedMemoryThreshold, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdFailedMemoryThreshold",
                   Format("Ad failed to display: low memory at '{0}' at surface {1}", TextOr(args.Stage),
                          TextOr(args.SurfaceName)),
                   false);
        Buttons({"disposeButton"});
    });
    // Of the interstitial events that go through report, this is the one that passes true for
    // automation.
    Listen(manager.OnInterstitialAdFailedToLoad, [this, report](InterstitialAd& ad) {
        if (Matches(ad))
            report("HandleAdFailedToLoad", "Ad failed to load.", true);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnInterstitialAdSkipped, [this, report](InterstitialAd& ad) {
        if (Matches(ad))
            report("HandleAdSkipped", "Ad skipped.", false);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnInterstitialAdDismissed, [this, report](InterstitialAd& ad, const AdEventArgs& args) {
        if (Matches(ad))
            report("HandleAdDismissed", Format("Ad dismissed at surface {0}", TextOr(args.SurfaceName)), false);
        if (IsShared)
            if (const auto manager = Manager())
                manager->DestroyInterstitialAd(_slotName);
    });
    // Loading does not go through report because its two texts differ: the log line names the
    // handler, while the text on screen starts with "Ad Loaded."
    Listen(manager.OnInterstitialAdLoaded, [this](InterstitialAd& ad, const AdEventArgs& args) {
        if (!Matches(ad))
            return;
        const std::string details = DetailsText(args.LoadedAdDetails);
        AdLogger::Info(Format("ZuvaUIInterstitialManager: HandleAdLoaded with loadedAdDetails {0}", details));
        Commons::ShowDebugUI(Commons::GetAutomationUIType(), Format("Ad Loaded.  loadedAdDetails {0}", details));
        // The handler asks for the manager again instead of capturing the reference given to
        // Subscribe, so a missing manager only skips the icon. An icon without a url is dropped
        // here, before a download starts.
        if (const auto manager = Manager())
            if (const auto icon = manager->GetInterstitialBrandedHudIcon(_slotName); icon && icon->url)
                StartRoutine(LoadBrandedHud(*icon, Hud(), true));
    });
}

// The shared form goes straight to the manager: it does not dispose an ad already in the slot, and
// it leaves the buttons alone.
void ZuvaUIInterstitialManager::CreateForShared()
{
    if (StoppedByEditor())
        return;
    NativeInterface::SetZuvaAppLoadId(PlaceholderAppLoadId);
    if (const auto manager = Manager())
        manager->CreateInterstitialAd(_slotName);
}

// Unlike Precache, this does not ask whether the slot has an ad before it calls the manager.
void ZuvaUIInterstitialManager::PrecacheForShared()
{
    if (StoppedByEditor())
        return;
    NativeInterface::SetZuvaAppLoadId(PlaceholderAppLoadId);
    if (const auto manager = Manager())
        manager->PrecacheInterstitialAd(_slotName);
}

// The surface name is read at the time of the press, so a change of surface applies from the next
// show on.
void ZuvaUIInterstitialManager::ShowForShared()
{
    if (StoppedByEditor())
        return;
    NativeInterface::SetZuvaAppLoadId(PlaceholderAppLoadId);
    if (const auto manager = Manager())
        manager->ShowInterstitialAd(_slotName, SurfaceName());
}

// The prestitial panel.

ZuvaUIPrestitialManager::ZuvaUIPrestitialManager(QQuickItem* looks) :
    FullScreenPanel(looks,
                    {&ZuvaManager::IsPrestitialAdExists, &ZuvaManager::CreatePrestitialAd,
                     &ZuvaManager::PrecachePrestitialAd, &ZuvaManager::DestroyPrestitialAd},
                    false)
{}

void ZuvaUIPrestitialManager::Subscribe(ZuvaManager& manager)
{
    // Builds a handler from an event name and a message. Both are string literals at each use
    // below, so the view and the pointer that the handler keeps stay valid after Subscribe
    // returns.
    const auto toast = [this](std::string_view name, const char* message) {
        return [this, name, message](PrestitialAd& ad) {
            if (IsActiveAndEnabled() && DoesSlotNameMatch(ad.SlotName()))
                Report(PrestitialTag, name, message, false);
        };
    };
    // These handlers report and do nothing else themselves: they set no button or label, unlike
    // those of the interstitial and rewarded panels.
    Listen(manager.OnPrestitialAdClicked, toast("HandleAdClicked", "Ad clicked."));
    Listen(manager.OnPrestitialAdDismissed, toast("HandleAdDismissed", "Ad dismissed."));
    Listen(manager.OnPrestitialAdDisplayed, toast("HandleAdDisplayed", "Ad displayed."));
    Listen(manager.OnPrestitialAdFailedToDisplay, toast("HandleAdFailedToDisplay", "Ad failed to display."));
    Listen(manager.OnPrestitialAdFailedToLoad, toast("HandleAdFailedToLoad", "Ad failed to load."));
    Listen(manager.OnPrestitialAdLoaded, toast("HandleAdLoaded", "Ad loaded."));
    Listen(manager.OnPrestitialAdSkipped, toast("HandleAdSkipped", "Ad skipped."));
}

// The rewarded panel.

ZuvaUIRewardedManager::ZuvaUIRewardedManager(QQuickItem* looks, bool isShared) :
    FullScreenPanel(looks,
                    {&ZuvaManager::IsRewardedAdExists, &ZuvaManager::CreateRewardedAd, &ZuvaManager::PrecacheRewardedAd,
                     &ZuvaManager::DestroyRewardedAd},
                    isShared)
{}

// Uses the shared form so that a show sends the same three calls on both paths. Show has already
// checked that the ad exists; ShowForShared fetches the manager itself, which is why the parameter
// is not needed.
void ZuvaUIRewardedManager::ShowAd(ZuvaManager& /*manager*/)
{
    ShowForShared();
}

// The reward belongs to the ad that is about to go, so its texts are cleared before the destroy
// call.
void ZuvaUIRewardedManager::BeforeDispose()
{
    CurrentReward.clear();
    CurrentRewardLabel.clear();
}

// Dispose calls this even when the slot had no ad, so pressing the button also clears a leftover
// HUD and reward text.
void ZuvaUIRewardedManager::AfterDispose()
{
    DismissBrandedHUD();
    _looks.SetText("rewardLabel", "Reward: None");
}

bool ZuvaUIRewardedManager::Matches(const RewardedAd& ad) const
{
    return IsActiveAndEnabled() && DoesSlotNameMatch(ad.SlotName());
}

// Credit events carry names and no ad object, so both names are compared. The test of _slotName
// matters because two empty optionals compare equal: without it a panel with no slot would accept
// an event with no slot. An event without a surface does not match.
bool ZuvaUIRewardedManager::MatchesCredit(const OptionalText& slot, const OptionalText& surface) const
{
    return IsActiveAndEnabled() && _slotName && slot == _slotName && surface == SurfaceName();
}

// Events about an ad are filtered by Matches, credit events by MatchesCredit inside their
// handlers.
void ZuvaUIRewardedManager::Subscribe(ZuvaManager& manager)
{
    const auto report = [this](std::string_view name, const std::string& message, bool automation) {
        Report(RewardedTag, name, message, automation);
    };
    using Args = const RewardedAdEventArgs&;
    Listen(manager.OnRewardedAdClicked, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("HandleAdClicked", Format("Ad clicked. At surface: '{0}'", TextOr(args.SurfaceName)), false);
    });
    Listen(manager.OnRewardedAdDisplayed, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("OnAdDisplayed", Format("Ad displayed. At surface: '{0}'", TextOr(args.SurfaceName)), false);
    });
    // A failed display and a failed load both pass true for automation and add the life cycle
    // details to the message.
    Listen(manager.OnRewardedAdFailedToDisplay, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("HandleAdFailedToDisplay",
                   Format("Ad failed to display. at surface: '{0}' AdLifeCycleCallbackDetails:{1}",
                          TextOr(args.SurfaceName), CallbackText(args.AdLifeCycleCallbackDetails())),
                   true);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnRewardedAdFailedMemoryThreshold, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("HandleAdFailedMemoryThreshold",
                   Format("Ad failed memory threshold: low memory at '{0}' at surface: '{1}'", TextOr(args.Stage),
                          TextOr(args.SurfaceName)),
                   false);
        Buttons({"disposeButton"});
    });
    Listen(manager.OnRewardedAdFailedToLoad, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("HandleAdFailedToLoad",
                   Format("Ad failed to load. AdLifeCycleCallbackDetails: {0}",
                          CallbackText(args.AdLifeCycleCallbackDetails())),
                   true);
        Buttons({"disposeButton"});
    });
    // The result only selects the wording. With credit at surface "menu" the text is "Ad dismissed
    // with credit. At surface: 'menu'". The reward itself arrives with the credit validation
    // events.
    Listen(manager.OnRewardedAdDismissedWithResult, [this, report](RewardedAd& ad, Args args) {
        if (Matches(ad))
            report("HandleAdDismissed",
                   Format(args.DidReceiveCredit() ? "Ad dismissed with credit. At surface: '{0}'"
                                                  : "Ad dismissed without credit. At surface: '{0}'",
                          TextOr(args.SurfaceName)),
                   false);
        if (IsShared)
            if (const auto manager = Manager())
                manager->DestroyRewardedAd(_slotName);
    });
    Listen(manager.OnRewardedAdLoaded, [this](RewardedAd& ad, Args args) {
        if (!Matches(ad))
            return;
        const std::string details = DetailsText(args.LoadedAdDetails);
        const std::string callback = CallbackText(args.AdLifeCycleCallbackDetails());
        AdLogger::Info(Format("ZuvaUIRewardedManager: HandleAdLoaded with impressionId:{0} loadedAdDetails:{1} "
                              "adLifeCycleCallbackDetails:{2}",
                              TextOr(args.ImpressionId()), details, callback));
        Commons::ShowDebugUI(
            Commons::GetAutomationUIType(),
            Format("Ad Loaded.  loadedAdDetails {0}.  adLifeCycleCallbackDetails {1}", details, callback));
        // The load has been reported by now, so a missing manager costs only the icon and the two
        // notices below.
        const auto manager = Manager();
        if (!manager)
            return;
        // The picture is downloaded by a separate routine, so the notices below do not wait for
        // it.
        if (const auto icon = manager->GetRewardedAdBrandedHudIcon(_slotName); icon && icon->url)
            StartRoutine(LoadBrandedHud(*icon, Hud(), true));
        // The prompt and surface notices go out as soon as the ad has loaded; their counterparts
        // for accepting and clicking are sent by ShowForShared.
        manager->DidPromptRewardedAd(_slotName, SurfaceName());
        manager->DidSurfaceRewardedAd(_slotName, SurfaceName());
    });
    Listen(manager.OnCreditValidationSuccess,
           [this](const CreditSuccessEventArgs& args) { HandleCreditValidationSuccess(args); });
    Listen(manager.OnCreditValidationFailure,
           [this](const CreditFailureEventArgs& args) { HandleCreditValidationFailure(args); });
}

// The full reward text goes to the log, the short one to the label and the message on screen. Both
// stay in the panel until a dispose clears them or another validation replaces them.
void ZuvaUIRewardedManager::HandleCreditValidationSuccess(const CreditSuccessEventArgs& args)
{
    if (!MatchesCredit(args.SlotName, args.SurfaceName))
        return;
    const RewardTexts reward = RewardTexts::Of(args);
    CurrentReward = reward.Full;
    CurrentRewardLabel = reward.Short;
    AdLogger::Info("ZuvaUIRewardedManager HandleCreditValidationSuccess current reward: " + CurrentReward);
    Commons::ShowDebugUI(Commons::GetAutomationUIType(),
                         Format("Credit Validation adSlot {0} for surface {1} Success: {2}", TextOr(args.SlotName),
                                TextOr(args.SurfaceName), CurrentRewardLabel));
    _looks.SetText("rewardLabel", "Reward: " + CurrentRewardLabel);
}

// CurrentReward and CurrentRewardLabel are left alone; only the label on the panel changes to the
// error.
void ZuvaUIRewardedManager::HandleCreditValidationFailure(const CreditFailureEventArgs& args)
{
    if (!MatchesCredit(args.SlotName, args.SurfaceName))
        return;
    AdLogger::Info("ZuvaUIRewardedManager HandleCreditValidationFailure failed with error[" + TextOr(args.ErrorCode) +
                   "," + TextOr(args.ErrorMessage));
    // Code "12" with message "timeout" gives "12 - timeout", which is used for both the message
    // and the label.
    const std::string error = Format("{0} - {1}", TextOr(args.ErrorCode), TextOr(args.ErrorMessage));
    Commons::ShowDebugUI(Commons::GetAutomationUIType(),
                         Format("Credit Validation adSlot {0} for surface {1} Failed: {2}", TextOr(args.SlotName),
                                TextOr(args.SurfaceName), error));
    _looks.SetText("rewardLabel", error);
}

// Unlike the interstitial form, this sets no app load id before the call.
void ZuvaUIRewardedManager::CreateForShared()
{
    if (StoppedByEditor())
        return;
    if (const auto manager = Manager())
        manager->CreateRewardedAd(_slotName);
}

void ZuvaUIRewardedManager::PrecacheForShared()
{
    if (StoppedByEditor())
        return;
    if (const auto manager = Manager())
        manager->PrecacheRewardedAd(_slotName);
}

// Also serves the panel's own Show, through ShowAd. The accept and click notices are sent before
// the ad is shown, so keep this order when adding calls.
void ZuvaUIRewardedManager::ShowForShared()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager)
        return;
    // Read once, so that the three calls name the same surface.
    const std::string surface = SurfaceName();
    manager->DidPromptAcceptRewardedAd(_slotName, surface);
    manager->DidSurfaceClickRewardedAd(_slotName, surface);
    manager->ShowRewardedAd(_slotName, surface);
}

// The multiple rewarded panel.

ZuvaUIRewardedMultipleAdSlotManager::ZuvaUIRewardedMultipleAdSlotManager(QQuickItem* looks) : SlotPanel(looks)
{
    AutoCreate = false;
    // The order of the "adSlots" list fixes the row indices used everywhere below. An entry that
    // is not an item still adds a row with null looks, so the later rows keep their places. With
    // null looks no row is added.
    if (looks)
        for (const QVariant& row : looks->property("adSlots").toList())
            _rows.emplace_back(row.value<QQuickItem*>());
}

// Binds each row's buttons to operations that take a row index, so one set of methods serves all
// rows.
void ZuvaUIRewardedMultipleAdSlotManager::Awake()
{
    for (int index = 0; index < Rows(); ++index) {
        const PanelLooks& row = Row(index);
        const auto bind = [&](const char* button, void (ZuvaUIRewardedMultipleAdSlotManager::*operation)(int)) {
            // The index is copied into the handler. A reference would point to the loop variable,
            // which is gone by the time a button is pressed.
            row.OnPressed(button, Runtime::Weak(this, [this, operation, index] { (this->*operation)(index); }));
        };
        bind("createButton", &ZuvaUIRewardedMultipleAdSlotManager::CreateRewardAd);
        bind("precacheButton", &ZuvaUIRewardedMultipleAdSlotManager::PrecacheRewardAd);
        bind("showButton", &ZuvaUIRewardedMultipleAdSlotManager::ShowRewardedAd);
        bind("disposeButton", &ZuvaUIRewardedMultipleAdSlotManager::DisposeRewardedAd);
        // Only the picture and its button are reset, because a row's HUD is loaded without title
        // and subtext. The row is looked up again by index when the press comes.
        row.OnPressed("dismissHudButton", Runtime::Weak(this, [this, index] {
                          const PanelLooks& hud = Row(index);
                          hud.SetShown("brandedHud", false);
                          hud.SetInteractable("dismissHudButton", false);
                      }));
    }
}

void ZuvaUIRewardedMultipleAdSlotManager::Start()
{
    _looks.SetText("rewardLabel", "Reward: None");
}

// Takes a list separated by commas. With two rows, "a,b,c" labels them "a" and "b", and "c" stays
// in SlotNames without a row. An unset name leaves the labels blank. After the move only _slotName
// holds the text, so the split must read that and not the parameter.
void ZuvaUIRewardedMultipleAdSlotManager::SetSlotName(OptionalText slotName)
{
    _slotName = std::move(slotName);
    SlotNames = Runtime::Split(_slotName.value_or(""), ',');
    // Rows beyond the names given stay empty, so that no row names a slot that was not asked for.
    for (int index = 0; index < Rows(); ++index)
        Row(index).SetText("adSlotLabel", index < static_cast<int>(SlotNames.size())
                                              ? SlotNames[static_cast<std::size_t>(index)]
                                              : std::string());
}

// The label on screen is where a row's slot name is kept. Changing that text for display would
// change the slot that the row's buttons act on.
std::string ZuvaUIRewardedMultipleAdSlotManager::RowSlot(int index) const
{
    return Row(index).Text("adSlotLabel");
}

// Sets all four buttons each time: those named in the list become usable, the others do not.
// {"precacheButton"} therefore also turns off create, show and dispose.
void ZuvaUIRewardedMultipleAdSlotManager::RowButtons(int index, std::initializer_list<const char*> usable) const
{
    const PanelLooks& row = Row(index);
    for (const char* button : {"createButton", "precacheButton", "showButton", "disposeButton"})
        row.SetInteractable(button, std::find_if(usable.begin(), usable.end(), [&](const char* name) {
                                        // Wrapped in a view so that the characters are compared;
                                        // comparing the bare pointers would compare addresses.
                                        return std::string_view(name) == button;
                                    }) != usable.end());
}

// An index outside the rows or a missing manager makes the call do nothing. The old ad is
// destroyed without asking whether there is one, so each press starts with a new ad.
void ZuvaUIRewardedMultipleAdSlotManager::CreateRewardAd(int index)
{
    const auto manager = Manager();
    if (index < 0 || index >= Rows() || !manager)
        return;
    manager->DestroyRewardedAd(RowSlot(index));
    manager->CreateRewardedAd(RowSlot(index));
    RowButtons(index, {"precacheButton"});
}

// The ad is created first if the slot has none, so this works after a failed load too. showButton
// stays off until the loaded event turns it on.
void ZuvaUIRewardedMultipleAdSlotManager::PrecacheRewardAd(int index)
{
    const auto manager = Manager();
    if (index < 0 || index >= Rows() || !manager)
        return;
    manager->CreateRewardedAdIfNotExists(RowSlot(index));
    manager->PrecacheRewardedAd(RowSlot(index));
    RowButtons(index, {"disposeButton"});
}

// Leaves only disposeButton usable at once, without waiting for the displayed event, so a second
// press cannot show the same ad again.
void ZuvaUIRewardedMultipleAdSlotManager::ShowRewardedAd(int index)
{
    const auto manager = Manager();
    if (index < 0 || index >= Rows() || !manager)
        return;
    manager->ShowRewardedAd(RowSlot(index), SurfaceName());
    RowButtons(index, {"disposeButton"});
}

// The manager is needed only for the destroy call; the row returns to its first state even without
// one.
void ZuvaUIRewardedMultipleAdSlotManager::DisposeRewardedAd(int index)
{
    if (index < 0 || index >= Rows())
        return;
    CurrentReward.clear();
    CurrentRewardLabel.clear();
    if (const auto manager = Manager())
        manager->DestroyRewardedAd(RowSlot(index));
    const PanelLooks& row = Row(index);
    RowButtons(index, {"createButton"});
    // The load events change these captions to "Precache (Failed)" or "Show (Loaded)", so they
    // have to be put back here.
    row.SetText("precacheButton", "Precache");
    row.SetText("showButton", "Show");
    row.SetShown("brandedHud", false);
    row.SetInteractable("dismissHudButton", false);
    // The reward label belongs to the whole panel and not to a row, so disposing any row resets
    // it.
    _looks.SetText("rewardLabel", "Reward: None");
}

// Compares the slot with the row labels from the top, so the first of two rows with the same name
// is found. No slot or no match gives -1, which callers must check before using it as a row index.
int ZuvaUIRewardedMultipleAdSlotManager::GetRewardedObjectIndex(const OptionalText& slot) const
{
    for (int index = 0; index < Rows(); ++index)
        if (slot && RowSlot(index) == *slot)
            return index;
    return -1;
}

// The tag and event name go only to the log; the toast shows the bare message.
void ZuvaUIRewardedMultipleAdSlotManager::Toast(std::string_view eventName, const std::string& message) const
{
    AdLogger::Info(std::string(MultipleTag) + ": " + std::string(eventName) + " " + message);
    Commons::ShowDebugUI(Commons::DebugUIType::Toast, message);
}

// The handlers toast events of any slot while the panel is enabled. A row changes only when the
// ad's slot is found among the labels.
void ZuvaUIRewardedMultipleAdSlotManager::Subscribe(ZuvaManager& manager)
{
    using Args = const RewardedAdEventArgs&;
    // Sets the whole state of a row in one call, captions included, so nothing of the previous
    // state remains. A row of -1 is ignored, which lets handlers pass the search result on
    // unchecked.
    const auto rowState = [this](int index, bool create, bool precache, const char* precacheText, bool show,
                                 const char* showText, bool dispose) {
        if (index < 0)
            return;
        const PanelLooks& row = Row(index);
        row.SetInteractable("createButton", create);
        row.SetInteractable("precacheButton", precache);
        row.SetText("precacheButton", precacheText);
        row.SetInteractable("showButton", show);
        row.SetText("showButton", showText);
        row.SetInteractable("disposeButton", dispose);
    };
    Listen(manager.OnRewardedAdLoaded, [this, rowState](RewardedAd& ad, Args) {
        if (!IsActiveAndEnabled())
            return;
        AdLogger::Info("QELUIRewardedManager: HandleAdLoaded");
        Commons::ShowDebugUI(Commons::DebugUIType::Toast, "Ad loaded.");
        const int index = GetRewardedObjectIndex(ad.SlotName());
        // A loaded ad can be shown or disposed; creating and precaching stay off until the row is
        // disposed or a load fails.
        rowState(index, false, false, "Precache", true, "Show (Loaded)", true);
        const auto manager = Manager();
        // Unlike rowState, the HUD code below uses the row directly, so an unknown slot has to
        // stop here.
        if (index < 0 || !manager)
            return;
        // The title and subtext are passed empty and are skipped when the HUD is filled. With
        // false for resize the picture keeps its downloaded size.
        if (const auto icon = manager->GetRewardedAdBrandedHudIcon(ad.SlotName()); icon && icon->url)
            StartRoutine(LoadBrandedHud(
                *icon, {Row(index).Part("brandedHud"), {}, {}, Row(index).Part("dismissHudButton")}, false));
    });
    // The precache button is turned on again with a changed caption, so the load can be retried
    // without disposing the row first.
    Listen(manager.OnRewardedAdFailedToLoad, [this, rowState](RewardedAd& ad, Args) {
        if (!IsActiveAndEnabled())
            return;
        AdLogger::Info("QELUIRewardedManager: HandleAdFailedToLoad");
        Commons::ShowDebugUI(Commons::DebugUIType::Toast, "Ad failed to load.");
        rowState(GetRewardedObjectIndex(ad.SlotName()), false, true, "Precache (Failed)", false, "Show", true);
    });
    // Returns the captions to their plain texts, so "Show (Loaded)" does not remain once the ad is
    // on screen; only disposing is left.
    Listen(manager.OnRewardedAdDisplayed, [this, rowState](RewardedAd& ad, Args args) {
        if (!IsActiveAndEnabled())
            return;
        AdLogger::Info(Format("QELUIRewardedManager: OnAdDisplayed at surface: '{0}'", TextOr(args.SurfaceName)));
        Commons::ShowDebugUI(Commons::DebugUIType::Toast,
                             Format("Ad displayed. At surface: '{0}'", TextOr(args.SurfaceName)));
        rowState(GetRewardedObjectIndex(ad.SlotName()), false, false, "Precache", false, "Show", true);
    });
    Listen(manager.OnRewardedAdClicked, [this](RewardedAd&, Args args) {
        if (IsActiveAndEnabled())
            Toast("HandleAdClicked", Format("Ad clicked. At surface: '{0}'", TextOr(args.SurfaceName)));
    });
    Listen(manager.OnRewardedAdFailedToDisplay, [this](RewardedAd&, Args args) {
        if (IsActiveAndEnabled())
            Toast("HandleAdFailedToDisplay",
                  Format("Ad failed to display. At surface:'{0}'", TextOr(args.SurfaceName)));
    });
    Listen(manager.OnRewardedAdFailedMemoryThreshold, [this](RewardedAd&, Args args) {
        if (IsActiveAndEnabled())
            Toast("HandleAdFailedMemoryThreshold", Format("Ad failed to display: low memory at '{0}' at surface '{1}' ",
                                                          TextOr(args.Stage), TextOr(args.SurfaceName)));
    });
    // Reports the outcome and leaves the rows alone: the displayed event has already left only
    // disposeButton usable.
    Listen(manager.OnRewardedAdDismissedWithResult, [this](RewardedAd&, Args args) {
        if (IsActiveAndEnabled())
            Toast("HandleAdDismissed",
                  args.DidReceiveCredit() ? "Ad dismissed with credit." : "Ad dismissed without credit.");
    });
    // The slot named in the event is not compared with the rows. The panel has one reward label,
    // so the latest validation is the one it shows.
    Listen(manager.OnCreditValidationSuccess, [this](const CreditSuccessEventArgs& args) {
        if (!IsActiveAndEnabled())
            return;
        const RewardTexts reward = RewardTexts::Of(args);
        CurrentReward = reward.Full;
        CurrentRewardLabel = reward.Short;
        AdLogger::Info("QELUIRewardedManager current reward: " + CurrentReward);
        _looks.SetText("rewardLabel", "Reward: " + CurrentRewardLabel);
    });
    // The stored reward texts stay as they are. Code "12" with message "timeout" puts "12-timeout"
    // in the label, with no "Reward: " before it.
    Listen(manager.OnCreditValidationFailure, [this](const CreditFailureEventArgs& args) {
        if (!IsActiveAndEnabled())
            return;
        AdLogger::Info("QELUIRewardedManager HandleCreditValidationFailure() failed with error[" +
                       TextOr(args.ErrorCode) + "," + TextOr(args.ErrorMessage));
        _looks.SetText("rewardLabel", TextOr(args.ErrorCode) + "-" + TextOr(args.ErrorMessage));
    });
}

} // namespace Corvane::Ads::DebugMenu
