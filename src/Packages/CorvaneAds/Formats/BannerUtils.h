#pragma once

#include "Packages/CorvaneAds/Formats/AdSize.h"

#include <cstdint>
#include <optional>

namespace Corvane::Ads {

/// The screen geometry that banner and placement sizing need: the screen in pixels and the safe-area offsets of the
/// last placement, the tablet test and the conversions between dp and pixels. One set for the run.
class BannerUtils
{
public:
    static constexpr float DEFAULT_DENSITY_FACTOR = 1.0f;
    static constexpr float MAX_PHONE_SIZE = 7;
    static constexpr float DEFAULT_SCALE_FACTOR = 1;

    static AdSize GetDefaultAdSize();
    /// A diagonal of more than seven inches; a screen that reports no dpi counts as 96.
    static bool IsTablet();
    static int ScreenWidthInPoints();
    static int ScreenHeightInPoints();
    static int SafeAreaTopOffset();
    static int SafeAreaBottomOffset();
    static std::int64_t ConvertAdSizeToLong(int width, int height);
    static float ScaleFactor() { return DEFAULT_SCALE_FACTOR; }
    /// The SDK's conversion to pixels; none before the bridge is initialised.
    static std::optional<AdSize> ConvertAdWidthAndHeightInDpToPixels(int bannerWidthInDp, int bannerHeightInDp);
    static std::optional<AdSize> GetBannerWidthAndHeightInPixels(int bannerWidth, int bannerHeight);
    static int PixelsToDp(int pixels);
    static int DpToPixels(int adSizeUnit);
    /// Pixels per dp, fixed at first use.
    static float DensityFactor();
    /// Takes the screen size and, with `useSafeAreaOnly`, the offsets of the safe area from the top and the bottom.
    static void GetScreenInfo(bool useSafeAreaOnly);
};

} // namespace Corvane::Ads
