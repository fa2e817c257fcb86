#pragma once

#include "Packages/CorvaneAds/Model/AdBase.h"
#include "Packages/CorvaneAds/Model/AdEventArgs.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Ads {

/// An ad icon that the SDK draws at a rectangle of the screen for one slot and surface; tapping it opens a
/// full-screen ad, which may be rewarded. It reports the icon's events and those of the ad behind it.
class DynamicAdPlacement : public AdBase
{
public:
    static constexpr int DefaultMaxAdWidth = -1;
    static constexpr int DefaultMaxAdHeight = -1;

    const OptionalText& SlotName() const { return _slotName; }
    const OptionalText& SurfaceName() const { return _surfaceName; }

    Event<DynamicAdPlacement&, const DAPEventArgs&> DAPIconLoaded;
    Event<DynamicAdPlacement&, const DAPEventArgs&> DAPIconDisplayed;
    Event<DynamicAdPlacement&, const DAPEventArgs&> DAPIconClicked;
    Event<DynamicAdPlacement&, const DAPEventArgs&> DAPIconFailedToDisplay;
    Event<DynamicAdPlacement&, const DAPEventArgs&> DAPFailedMemoryThreshold;
    Event<DynamicAdPlacement&, const DAPEventArgs&> FullScreenAdDisplayed;
    Event<DynamicAdPlacement&, const DAPEventArgs&> FullScreenAdClicked;
    Event<DynamicAdPlacement&, const DAPEventArgs&> FullScreenAdFailedToDisplay;
    Event<DynamicAdPlacement&, const DAPEventArgs&> FullScreenAdFailedToLoad;
    Event<DynamicAdPlacement&, const DAPEventArgs&> FullScreenAdLoaded;
    Event<DynamicAdPlacement&, const DAPEventArgs&> FullScreenAdDismissed;

    /// Keeps the icon's rectangle in screen pixels for the next `Show`.
    virtual void SetPosition(int x, int y, int width, int height) = 0;
    virtual void Precache() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    DynamicAdPlacement(OptionalText slotName, OptionalText surfaceName) :
        _slotName(std::move(slotName)), _surfaceName(std::move(surfaceName))
    {}

private:
    OptionalText _slotName;
    OptionalText _surfaceName;
};

} // namespace Corvane::Ads
