#pragma once

#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"
#include "Packages/CorvaneAds/Model/AdBase.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Ads {

class NativeDynamicAdPlacement final : public DynamicAdPlacement
{
public:
    static constexpr std::string_view LOG_TAG = "NativeDynamicAdPlacement";

    enum class NativeMessageType : std::int32_t {
        DAPIconLoaded = 0,
        DAPIconDisplayed = 1,
        DAPIconClicked = 2,
        DAPIconFailedToDisplay = 3,
        DAPFailedMemoryThreshold = 4,
        FullScreenAdDisplayed = 5,
        FullScreenAdClicked = 6,
        FullScreenAdFailedToDisplay = 7,
        FullScreenAdFailedToLoad = 8,
        FullScreenAdLoaded = 9,
        FullScreenAdDismissed = 10
    };

    NativeDynamicAdPlacement(OptionalText slotName, OptionalText surfaceName, int maxAdWidth = DefaultMaxAdWidth,
                             int maxAdHeight = DefaultMaxAdHeight);
    ~NativeDynamicAdPlacement() override;

    static WeakReferenceMap<NativeDynamicAdPlacement>& ExistingDAPs();
    static void RegisterCallbacks();
    /// The texts cut at ":"; all but the full-screen load.
    static void RaiseEventForNativeMessage(const OptionalText& message, int type);
    static void RaiseEventForNativeJsonMessage(const OptionalText& message, int type);

    void SetPosition(int x, int y, int width, int height) override;
    void Precache() override;
    void Show() override;
    void Hide() override;

    const NativeHandle& Handle() const { return _handle; }

private:
    void Dispose(bool disposing) override;

    NativeHandle _handle;
    int _x = 0;
    int _y = 0;
    int _width = 0;
    int _height = 0;
};

} // namespace Corvane::Ads
