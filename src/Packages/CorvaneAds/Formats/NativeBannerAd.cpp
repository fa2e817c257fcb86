/*
 * Places a banner on the screen, has the SDK create it and turns the SDK's messages into events on
 * the right object. Construction settles the position, creates the SDK banner and files the object
 * under the returned handle. Incoming messages carry that handle as text, and the shared registry
 * leads from it back to the banner. Dispose ends this by destroying the SDK banner and removing
 * the entry.
 */
#include "Packages/CorvaneAds/Formats/NativeBannerAd.h"

#include "Packages/CorvaneAds/Formats/BannerUtils.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeAdMessage.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Corvane::Ads {

namespace {

struct BannerRegistry
{
    WeakReferenceMap<NativeBannerAd> Existing;
};

} // namespace

WeakReferenceMap<NativeBannerAd>& NativeBannerAd::ExistingBanners()
{
    return RunScoped<BannerRegistry>().Existing;
}

void NativeBannerAd::RegisterCallbacks()
{
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Banner, NativeMessageForm::Json,
                                           &RaiseEventForNativeJsonMessage);
}

NativeBannerAd::NativeBannerAd(OptionalText slotName, std::optional<AdSize> adSize, BannerPosition position,
                               bool useSafeAreaOnly) : _slotName(std::move(slotName))
{
    // The position must be known before CreateBannerAd, which passes X and Y to the SDK.
    const AdSize size = adSize.value_or(BannerUtils::GetDefaultAdSize());
    GetAdPosition(size, position, useSafeAreaOnly);
    CreateBannerAd(size);
}

NativeBannerAd::NativeBannerAd(OptionalText slotName, AdSize adSize, int x, int y) :
    X(x), Y(y), _slotName(std::move(slotName))
{
    CreateBannerAd(adSize);
}

NativeBannerAd::~NativeBannerAd()
{
    if (!_disposed)
        AdLogger::Warning("NativeBannerAd: Dispose() has not been called. This NativeBannerAd object is leaking.");
}

void NativeBannerAd::CreateBannerAd(const AdSize& adSize)
{
    // Done before the SDK creates anything, so that its messages have a dispatcher; each further
    // banner sets the same function again.
    RegisterCallbacks();
    BannerWidth = adSize.Width;
    BannerHeight = adSize.Height;
    AdLogger::Info(
        Format("{0}: Create Banner x {1} y {2} ad width {3} ad height {4}", LOG_TAG, X, Y, BannerWidth, BannerHeight));
    // The SDK gets the requested ad size, not Width and Height, which serve only to work out the
    // position.
    _handle = NativeInterface::CreateBannerAd(_slotName, X, Y, BannerWidth, BannerHeight);
    // The handle is the key, so filing has to follow creation.
    ExistingBanners().Set(_handle, Self(this));
}

void NativeBannerAd::GetAdPosition(const AdSize& adSize, BannerPosition position, bool useSafeAreaOnly)
{
    // Called for its effect on BannerUtils, ahead of the screen sizes and offsets read below.
    BannerUtils::GetScreenInfo(useSafeAreaOnly);
    SetWidthAndHeight(adSize);
    const int screenWidth = BannerUtils::ScreenWidthInPoints();
    const int screenHeight = BannerUtils::ScreenHeightInPoints();
    // Centres the banner: on a screen 400 wide, a Width of 320 gives 200 - 160 = 40.
    X = screenWidth / 2 - Width / 2;
    switch (position) {
    case BannerPosition::Middle: Y = screenHeight / 2 - Height / 2; break;
    case BannerPosition::Top: Y = BannerUtils::SafeAreaTopOffset(); break;
    // With a screen height of 800, a Height of 50 and a bottom offset of 34, Y becomes 716.
    default:
        // The corners and an unset position go to the bottom, centred like the rest.
        Y = screenHeight - Height - BannerUtils::SafeAreaBottomOffset();
        break;
    }
    AdLogger::Info(Format("GetAdPosition Banner X {0} Y {1} Width {2} Height {3}", X, Y, Width, Height));
}

void NativeBannerAd::SetWidthAndHeight(const AdSize& adSize)
{
    const std::optional<AdSize> pixels = BannerUtils::GetBannerWidthAndHeightInPixels(adSize.Width, adSize.Height);
    // Without a pixel size, Width and Height keep their earlier values, which are 0 during
    // construction.
    if (!pixels)
        return;
    // Only the width is capped, and the height is not scaled with it: 480 × 75 on a screen 400
    // wide becomes 400 × 75.
    Width = std::min(BannerUtils::ScreenWidthInPoints(), pixels->Width);
    Height = pixels->Height;
}

void NativeBannerAd::SetPosition(int x, int y, int bannerWidth, int bannerHeight)
{
    AdLogger::Info(Format("{0}: Set Banner Position x {1} y {2} bannerWidth {3} bannerHeight {4}", LOG_TAG, x, y,
                          bannerWidth, bannerHeight));
    NativeInterface::SetBannerAdPosition(_handle, x, y, bannerWidth, bannerHeight);
}

void NativeBannerAd::Show()
{
    NativeInterface::ShowBannerAd(_handle);
}

void NativeBannerAd::Hide()
{
    NativeInterface::HideBannerAd(_handle);
}

void NativeBannerAd::Dispose(bool)
{
    // A second call does nothing, so the handle is destroyed once.
    if (_disposed)
        return;
    NativeInterface::DestroyBannerAd(_handle);
    // From here on, a late message for this handle finds no banner and ends in a warning.
    ExistingBanners().Remove(_handle);
    _disposed = true;
}

void NativeBannerAd::RaiseEventForNativeJsonMessage(const OptionalText& text, int type)
{
    const std::optional<NativeAdMessage> message = NativeAdMessage::CreateFromJson(text);
    // Text that yields no message is looked up with an empty hash code. The shared pointer keeps
    // the banner alive while its listeners run, even if one of them drops the last other
    // reference.
    const std::shared_ptr<NativeBannerAd> banner = ExistingBanners().Get(
        NativeHandle::CreateWithNativeMessage(message ? message->objectHashCode : OptionalText()));
    if (!banner) {
        AdLogger::Warning("NativeBannerAd: RaiseEventForNativeJsonMessage() NativeBannerAd handle not found.");
        return;
    }
    const OptionalText surface = message ? message->surfaceName : OptionalText();
    switch (static_cast<NativeMessageType>(type)) {
    case NativeMessageType::AdLoaded:
        // Loading reports the ad's details, while the other events that carry arguments report the
        // surface.
        banner->AdLoaded.Raise(*banner, AdEventArgs(message ? message->loadedAdDetails : std::nullopt));
        return;
    case NativeMessageType::AdDisplayed: banner->AdDisplayed.Raise(*banner, AdEventArgs(surface, std::nullopt)); return;
    case NativeMessageType::AdClicked: banner->AdClicked.Raise(*banner, AdEventArgs(surface, std::nullopt)); return;
    case NativeMessageType::AdFailedToDisplay:
        banner->AdFailedToDisplay.Raise(*banner, AdEventArgs(surface, std::nullopt));
        return;
    case NativeMessageType::AdFailedToLoad: banner->AdFailedToLoad.Raise(*banner); return;
    case NativeMessageType::AdFailedMemoryThreshold:
        banner->AdFailedMemoryThreshold.Raise(*banner, AdEventArgs(surface, message ? message->stage : OptionalText()));
        return;
    }
    // Every case above returns, so only a type outside the enum, such as 6, gets here.
    AdLogger::Warning("NativeBannerAd: RaiseEventForNativeJsonMessage: Invalid NativeMessageType");
}

} // namespace Corvane::Ads
