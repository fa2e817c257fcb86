/*
 * Runs the create, precache, show and dispose cycle of one full-screen ad slot and loads the
 * branded picture that goes with the ad. Button presses go to the panel's own operations or, in a
 * shared set, to the shared ones. The own operations reach the ads manager through the member
 * pointers in _calls, so one body serves several formats. LoadBrandedHud is a coroutine that
 * downloads and decodes a picture and publishes it under a new key, which the QML image then
 * requests from HudImages. The pictures live in one static store guarded by a mutex.
 */
#include "Tools/AdsDebug/FullScreenPanel.h"

#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Managed/NovumWebRequestHelper.h"
#include "Packages/CorvaneAds/Managed/TrackingUrlList.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/Http.h"
#include "Platform/Net/IHttpClient.h"
#include "Platform/Quick/Views.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/IZuvaSharedAdPanel.h"
#include "Tools/AdsDebug/UIToastManager.h"
#include "Tools/AdsDebug/Utils.h"

#include <QQuickImageProvider>

#include <map>
#include <mutex>

namespace Corvane::Ads::DebugMenu {

using Runtime::Format;

namespace {

constexpr float ToastSeconds = 3;
// TIMEOUT is read as seconds here and limits how long an image request may take.
constexpr Runtime::TimeSpan ImageTimeout = Runtime::TimeSpan::FromSeconds(Managed::TrackingUrlList::TIMEOUT);

/// The downloaded HUD images, which the panels' images show as "image://adsdebug/<key>".
class HudImages final : public QQuickImageProvider
{
public:
    HudImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

    // Gives the picture a key not used before, so the source differs from the previous one and QML
    // fetches the new picture instead of keeping a cached one. The first call returns a source
    // ending in "/1", the second one ending in "/2".
    static QString Put(QImage image)
    {
        QQmlEngine& engine = Platform::QmlEngine::Get();
        // The engine takes ownership of the provider, so it is added once per engine and never
        // deleted here.
        if (!engine.imageProvider("adsdebug"))
            engine.addImageProvider("adsdebug", new HudImages);
        Store& store = Images();
        const std::lock_guard lock(store.Mutex);
        const QString key = QString::number(++store.Next);
        // Only the latest images are worth keeping: a HUD shows one at a time.
        constexpr std::size_t kept = 16;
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
    static Store& Images()
    {
        static Store store;
        return store;
    }
};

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

void Refuse(const std::string& url, const std::string& error)
{
    const std::string message = Format("Retrieve Image URL {0}. Error: {1}", url, error);
    AdLogger::Warning(message);
    if (UIToastManager* toast = UIToastManager::Instance())
        toast->Toast(message, ToastSeconds);
}

} // namespace

void BrandedHudParts::Dismiss() const
{
    SetItemShown(Image, false);
    SetItemInteractable(DismissButton, false);
    SetItemShown(Title, false);
    SetItemShown(Subtext, false);
}

// The parameters are taken by value because the coroutine outlives the call that starts it: icon
// and hud stay in its frame while the download is awaited.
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
    const Platform::HttpResponse response =
        co_await http->Send({.Method = "GET", .Url = url, .Timeout = ImageTimeout})->Completion();
    if (Managed::NovumWebRequestHelper::IsConnectionError(&response) ||
        Managed::NovumWebRequestHelper::IsProtocolError(&response)) {
        Refuse(url, response.ErrorText);
        co_return;
    }
    QImage texture = QImage::fromData(QByteArray::fromStdString(response.Body));
    if (texture.isNull())
        co_return;
    // An icon of 320 by 50 scales the picture to that size; one of 320 by 0 keeps the downloaded
    // size.
    if (resize && icon.height > 0 && icon.width > 0)
        texture = Utils::ResizeTexture2D(texture, static_cast<int>(icon.width), static_cast<int>(icon.height));
    // An item can be destroyed while the download runs. Its QPointer is then null and that part is
    // skipped.
    if (hud.Image)
        hud.Image->setProperty("source", HudImages::Put(std::move(texture)));
    if (hud.Title)
        hud.Title->setProperty("text", PanelLooks::ToQt(icon.title.value_or("")));
    if (hud.Subtext)
        hud.Subtext->setProperty("text", PanelLooks::ToQt(icon.subtext.value_or("")));
    SetItemShown(hud.Image, true);
    SetItemInteractable(hud.DismissButton, true);
    SetItemShown(hud.Title, icon.title && !icon.title->empty());
    SetItemShown(hud.Subtext, icon.subtext && !icon.subtext->empty());
}

void FullScreenPanel::Buttons(std::initializer_list<const char*> usable) const
{
    if (!IsShared)
        SetButtons(usable);
}

BrandedHudParts FullScreenPanel::Hud() const
{
    // The values are positional and must keep the order of the struct: image, title, subtext,
    // dismiss button.
    return {_looks.Part("brandedHud"), _looks.Part("brandedHudTitle"), _looks.Part("brandedHudSubtext"),
            _looks.Part("dismissHudButton")};
}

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
    // The cast gives null for a panel that is not an IZuvaSharedAdPanel, and its buttons then run
    // the panel's own operations.
    auto* shared = IsShared ? dynamic_cast<IZuvaSharedAdPanel*>(this) : nullptr;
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
    _looks.OnPressed("dismissHudButton", Runtime::Weak(this, [this] { DismissBrandedHUD(); }));
}

void FullScreenPanel::Create()
{
    if (StoppedByEditor())
        return;
    const auto manager = Manager();
    if (!manager)
        return;
    BeforeCreate();
    // Dispose leaves only createButton usable for a moment; the Buttons call at the end sets the
    // state for the new ad.
    if (Exists(*manager))
        Dispose();
    ((*manager).*_calls.Create)(_slotName);
    Buttons({"precacheButton", "showButton", "disposeButton"});
}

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

void FullScreenPanel::Dispose()
{
    if (StoppedByEditor())
        return;
    BeforeDispose();
    // The buttons change only after a real destroy, while AfterDispose runs even when there was no
    // ad.
    if (const auto manager = Manager(); manager && Exists(*manager)) {
        ((*manager).*_calls.Destroy)(_slotName);
        Buttons({"createButton"});
    }
    AfterDispose();
}

std::string FullScreenPanel::DetailsText(const std::optional<LoadedAdDetails>& details)
{
    return details ? details->ToString() : "NULL";
}

} // namespace Corvane::Ads::DebugMenu
