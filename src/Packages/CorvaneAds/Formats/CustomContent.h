#pragma once

#include "Packages/CorvaneAds/Formats/CustomContentBase.h"
#include "Packages/CorvaneAds/Formats/NativeCustomContentLoader.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Custom content: line items booked for a slot whose payload the game draws itself. A loader asks the SDK for a
// slot's items; each item reports its display, clicks and failures back to the SDK by line item id.

namespace Corvane::Ads {

/// One item of a load. Made only by its loader.
class CustomContent final : public CustomContentBase
{
public:
    CustomContent(const NativeCustomContentLoader& loader, OptionalText lineItemId, OptionalText slotName,
                  OptionalText payload);
    ~CustomContent() override;

    void TrackClicked(const OptionalText& url) override;
    void TrackAndHandleClicked(const OptionalText& url) override;
    void TrackDisplayed() override;
    void TrackFailedToDisplay(const OptionalText& message) override;

private:
    void Dispose(bool disposing) override;

    /// The loader's SDK object, which the item's calls name; the loader itself may be gone.
    NativeHandle _loader;
    bool _disposed = false;
};

} // namespace Corvane::Ads
