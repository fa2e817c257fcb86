#pragma once

#include "Packages/CorvaneAds/Formats/AdSize.h"
#include "Packages/CorvaneAds/Formats/BannerPosition.h"
#include "Packages/CorvaneAds/Model/BannerAd.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Ads {

/// A strip ad of one slot laid over the screen: it works out where the banner goes, has the SDK create its view
/// there, and shows, hides, moves and destroys it. What the banner shows is the SDK's business.
class NativeBannerAd final : public BannerAd
{
public:
    static constexpr std::string_view LOG_TAG = "NativeBannerAd";

    enum class NativeMessageType : std::int32_t {
        AdLoaded = 0,
        AdDisplayed = 1,
        AdClicked = 2,
        AdFailedToDisplay = 3,
        AdFailedToLoad = 4,
        AdFailedMemoryThreshold = 5
    };

    /// Placed at `position` on the screen (or its safe area); no size takes the default one of the device.
    NativeBannerAd(OptionalText slotName, std::optional<AdSize> adSize, BannerPosition position, bool useSafeAreaOnly);
    /// At `x`, `y` in pixels; the pixel size stays 0 × 0.
    NativeBannerAd(OptionalText slotName, AdSize adSize, int x, int y);
    ~NativeBannerAd() override;

    static WeakReferenceMap<NativeBannerAd>& ExistingBanners();
    static void RegisterCallbacks();
    static void RaiseEventForNativeJsonMessage(const OptionalText& message, int type);

    const OptionalText& SlotName() const override { return _slotName; }
    void Show() override;
    void Hide() override;
    /// Moves the SDK's banner; the placement kept here stays as it was.
    void SetPosition(int x, int y, int bannerWidth, int bannerHeight);

    /// Not raised by this SDK, which reports no failed banner load.
    Event<BannerAd&> AdFailedToLoad;

    const NativeHandle& Handle() const { return _handle; }
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int BannerWidth = 0;
    int BannerHeight = 0;

private:
    void Dispose(bool disposing) override;
    void GetAdPosition(const AdSize& adSize, BannerPosition position, bool useSafeAreaOnly);
    void SetWidthAndHeight(const AdSize& adSize);
    void CreateBannerAd(const AdSize& adSize);

    NativeHandle _handle;
    OptionalText _slotName;
};

} // namespace Corvane::Ads
