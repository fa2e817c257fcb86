#include "Packages/CorvaneAds/Formats/BannerUtils.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"

#include <cmath>

namespace Corvane::Ads {

namespace {

struct BannerGeometry
{
    std::optional<float> DensityFactor;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int SafeAreaTopOffset = 0;
    int SafeAreaBottomOffset = 0;
};

BannerGeometry& Geometry()
{
    return RunScoped<BannerGeometry>();
}

float ScreenDpi()
{
    const auto application = Platform::Find<Platform::Application>();
    return application ? application->Screen.Dpi : 0;
}

Platform::Vector2 ScreenSize()
{
    return Platform::Scene::Current().MainCamera().ScreenSize();
}

} // namespace

AdSize BannerUtils::GetDefaultAdSize()
{
    return IsTablet() ? AdSize::Leaderboard : AdSize::Standard;
}

bool BannerUtils::IsTablet()
{
    constexpr float UnreportedDpi = 96;
    const Platform::Vector2 screen = ScreenSize();
    const float dpi = ScreenDpi() == 0 ? UnreportedDpi : ScreenDpi();
    return std::hypot(screen.X, screen.Y) / dpi > MAX_PHONE_SIZE;
}

int BannerUtils::ScreenWidthInPoints()
{
    return Geometry().ScreenWidth;
}

int BannerUtils::ScreenHeightInPoints()
{
    return Geometry().ScreenHeight;
}

int BannerUtils::SafeAreaTopOffset()
{
    return Geometry().SafeAreaTopOffset;
}

int BannerUtils::SafeAreaBottomOffset()
{
    return Geometry().SafeAreaBottomOffset;
}

std::int64_t BannerUtils::ConvertAdSizeToLong(int width, int height)
{
    return height >= 100 ? std::int64_t{width} * 1000 + height : std::int64_t{width} * 100 + height;
}

std::optional<AdSize> BannerUtils::ConvertAdWidthAndHeightInDpToPixels(int bannerWidthInDp, int bannerHeightInDp)
{
    if (!NativeInterface::IsInitialized())
        return std::nullopt;
    return AdSize::CreateFromJson(
        NativeInterface::ConvertAdWidthAndHeightInDpToPixelsJson(bannerWidthInDp, bannerHeightInDp));
}

std::optional<AdSize> BannerUtils::GetBannerWidthAndHeightInPixels(int bannerWidth, int bannerHeight)
{
    return ConvertAdWidthAndHeightInDpToPixels(bannerWidth, bannerHeight);
}

int BannerUtils::PixelsToDp(int pixels)
{
    return static_cast<int>(static_cast<float>(pixels) / DensityFactor());
}

int BannerUtils::DpToPixels(int adSizeUnit)
{
    return static_cast<int>(DensityFactor() * static_cast<float>(adSizeUnit));
}

float BannerUtils::DensityFactor()
{
    std::optional<float>& factor = Geometry().DensityFactor;
    if (!factor) {
        const float density = ScreenDpi() / static_cast<float>(NativeInterface::GetDefaultScreenDensity());
        factor = density > 0 ? density : DEFAULT_DENSITY_FACTOR;
    }
    return *factor;
}

void BannerUtils::GetScreenInfo(bool useSafeAreaOnly)
{
    BannerGeometry& geometry = Geometry();
    const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    geometry.ScreenWidth = static_cast<int>(camera.ScreenSize().X);
    geometry.ScreenHeight = static_cast<int>(camera.ScreenSize().Y);
    geometry.SafeAreaTopOffset = 0;
    geometry.SafeAreaBottomOffset = 0;
    if (useSafeAreaOnly) {
        // The safe area's lower edge is measured from the bottom of the screen: what lies below it is the bottom
        // offset, what lies above its upper edge the top offset.
        const Platform::Rect safeArea = camera.ScreenSafeArea();
        geometry.SafeAreaTopOffset =
            static_cast<int>(static_cast<float>(geometry.ScreenHeight) - safeArea.Height - safeArea.Y);
        geometry.SafeAreaBottomOffset = static_cast<int>(safeArea.Y);
    }
    AdLogger::Info(Format("GetScreenInfo screenWidthInPoints {0} screenHeightInPoints {1} safeAreaTopOffset {2} "
                          "safeAreaBottomOffset {3}",
                          geometry.ScreenWidth, geometry.ScreenHeight, geometry.SafeAreaTopOffset,
                          geometry.SafeAreaBottomOffset));
    AdLogger::Info(Format("GetScreenInfo Screen Scale scaleFactor {0}", DEFAULT_SCALE_FACTOR));
    AdLogger::Info(Format("GetScreenInfo Screen Scale Screen.dpi {0} densityFactor {1}", ScreenDpi(), DensityFactor()));
}

} // namespace Corvane::Ads
