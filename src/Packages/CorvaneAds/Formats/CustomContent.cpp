/*
 * Forwards one custom content item's reports to the SDK, naming the item by its loader's handle
 * and its line item id. The handle is kept in the item, so no call goes through the loader object.
 */
#include "Packages/CorvaneAds/Formats/CustomContent.h"

#include "Packages/CorvaneAds/Formats/NativeCustomContentLoader.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Platform/Crypto/Encoding.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

CustomContent::CustomContent(const NativeCustomContentLoader& loader, OptionalText lineItem, OptionalText slot,
                             OptionalText payload) : _loader(loader.Handle())
{
    lineItemId = std::move(lineItem);
    slotName = std::move(slot);
    JSONPayloadString = std::move(payload);
}

// Only warns: the SDK's side of the item is released by Dispose, not by destruction.
CustomContent::~CustomContent()
{
    if (!_disposed)
        AdLogger::Warning("Dispose() has not been called. The Custom Content object is leaking.");
}

void CustomContent::Dispose(bool disposing)
{
    // A repeated Dispose stops here, so the SDK is asked to destroy the item once.
    if (_disposed)
        return;
    if (disposing)
        NativeInterface::DestroyCustomContent(_loader, lineItemId);
    // Set for either value of disposing, which also silences the destructor's warning.
    _disposed = true;
}

void CustomContent::TrackClicked(const OptionalText& url)
{
    NativeInterface::TrackClickedCustomContent(_loader, lineItemId, url);
}

void CustomContent::TrackAndHandleClicked(const OptionalText& url)
{
    NativeInterface::HandleAndTrackClickedCustomContent(_loader, lineItemId, url);
}

void CustomContent::TrackDisplayed()
{
    NativeInterface::TrackDisplayedCustomContent(_loader, lineItemId);
}

void CustomContent::TrackFailedToDisplay(const OptionalText& message)
{
    NativeInterface::TrackFailedToDisplayCustomContent(_loader, lineItemId, message);
}

} // namespace Corvane::Ads
