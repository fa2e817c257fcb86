/*
 * Declares a full-screen ad container that pairs one companion handle with a weakly held delegate.
 * Instances come from Create, as the constructor is private, and are owned through shared_ptr.
 * Creative adapters read the handle to tell the companion where to show an ad.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/IAdContainer.h"
#include "Packages/CorvaneAds/Managed/Creatives/IInterstitialAdContainerDelegate.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Ads::Managed {

/// The companion's full-screen container of one showing.
class InterstitialAdContainer final : public IAdContainer, public std::enable_shared_from_this<InterstitialAdContainer>
{
public:
    // Fixed values, because a message's kind arrives as a plain integer; renumbering one would
    // break the match with the companion.
    enum class NativeMessageType : std::int32_t {
        AdContainerCreated = 0,
        AdContainerDestroyed = 1,
        AdContainerVisible = 2,
        UserRequestedClose = 3
    };

    static std::shared_ptr<InterstitialAdContainer> Create(std::weak_ptr<IInterstitialAdContainerDelegate> delegate);
    ~InterstitialAdContainer() override;

    /// Asks the companion to close it; it stays findable until the companion reports it destroyed.
    void CloseAd() override;
    const NativeHandle& GetNativeHandle() const { return _handle; }

    static void RaiseEventForNativeMessage(const std::string& message, std::int32_t kind);

private:
    explicit InterstitialAdContainer(std::weak_ptr<IInterstitialAdContainerDelegate> delegate);

    NativeHandle _handle;
    // Weak, so it must be locked before each use and may already be gone.
    std::weak_ptr<IInterstitialAdContainerDelegate> _adDelegate;
};

} // namespace Corvane::Ads::Managed
