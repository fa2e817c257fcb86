#pragma once

#include "Packages/CorvaneAds/Formats/CustomContentLoader.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Ads {

class CustomContentLoader;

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

} // namespace Corvane::Ads
