#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Custom content: line items booked for a slot whose payload the game draws itself. A loader asks the SDK for a
// slot's items; each item reports its display, clicks and failures back to the SDK by line item id.

namespace Corvane::Ads {

class CustomContentBase : public IDisposable
{
public:
    void Dispose() final { Dispose(true); }

    virtual void TrackClicked(const OptionalText& url) = 0;
    /// The SDK opens the link and answers with a handled or a failed click.
    virtual void TrackAndHandleClicked(const OptionalText& url) = 0;
    virtual void TrackDisplayed() = 0;
    virtual void TrackFailedToDisplay(const OptionalText& message) = 0;

    OptionalText lineItemId;
    OptionalText slotName;
    /// The item's payload, decoded: normally a JSON text.
    OptionalText JSONPayloadString;

protected:
    virtual void Dispose(bool disposing) = 0;
};

class CustomContentLoader;

/// What a load delivered, or why it failed.
struct ContentLoadedEventArgs
{
    std::vector<std::shared_ptr<CustomContentBase>> customContents;
    OptionalText errorMessage;
    OptionalText adSlotName;
};

struct ClickEventArgs
{
    OptionalText adSlotName;
    OptionalText lineItemId;
    OptionalText urlString;
    OptionalText errorMessage;
};

class CustomContentLoader : public IDisposable
{
public:
    void Dispose() final { Dispose(true); }

    const OptionalText& SlotName() const { return _slotName; }
    virtual void loadCustomContent(const OptionalText& adSlotName) = 0;
    /// The items of a loaded text; one that cannot be read is skipped with a warning.
    virtual ContentLoadedEventArgs CreateCustomContent(const std::string& message) = 0;

    Event<CustomContentLoader&, const ContentLoadedEventArgs&> ContentFailedToLoad;
    Event<CustomContentLoader&, const ContentLoadedEventArgs&> ContentLoaded;
    Event<CustomContentLoader&, const ClickEventArgs&> HandledClick;
    Event<CustomContentLoader&, const ClickEventArgs&> FailedHandleClick;

protected:
    virtual void Dispose(bool disposing) = 0;

    OptionalText _slotName;
};

class NativeCustomContentLoader final : public CustomContentLoader
{
public:
    static constexpr std::string_view LOG_TAG = "CustomContentLoader";

    enum class NativeMessageType : std::int32_t {
        ContentLoaded = 0,
        ContentFailedToLoad = 1,
        HandledClick = 2,
        FailedHandleClick = 3
    };

    NativeCustomContentLoader();

    static WeakReferenceMap<NativeCustomContentLoader>& ExistingLoaders();
    static void RegisterCallbacks();
    /// Texts cut at "|", led by the loader's hash.
    static void RaiseEventForNativeMessage(const OptionalText& message, int type);

    void loadCustomContent(const OptionalText& adSlotName) override;
    ContentLoadedEventArgs CreateCustomContent(const std::string& message) override;

    const NativeHandle& Handle() const { return _handle; }
    bool IsDisposed() const { return _disposed; }

private:
    void Dispose(bool disposing) override;

    NativeHandle _handle;
    bool _disposed = false;
};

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
