#pragma once

#include "Packages/CorvaneAds/Model/InterstitialAd.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Ads {

/// A full-screen ad shown on a named surface. Loading and readiness are the SDK's; the one thing kept here is the
/// creative type of the last load, which turns a display of the consent creative into the consent dialog.
class NativeInterstitialAd final : public InterstitialAd
{
public:
    static constexpr std::string_view LOG_TAG = "NativeInterstitialAd";

    enum class NativeMessageType : std::int32_t {
        AdLoaded = 0,
        AdDisplayed = 1,
        AdClicked = 2,
        AdDismissed = 3,
        AdSkipped = 4,
        AdFailedToDisplay = 5,
        AdFailedToLoad = 6,
        AdFailedMemoryThreshold = 7
    };

    /// Creates the SDK peer and registers under its hash; without a peer every call does nothing.
    explicit NativeInterstitialAd(OptionalText slotName);
    ~NativeInterstitialAd() override;

    static WeakReferenceMap<NativeInterstitialAd>& ExistingInterstitials();
    /// Routes the SDK's interstitial callbacks here.
    static void RegisterCallbacks();
    static void RaiseEventForNativeJsonMessage(const OptionalText& message, int type);

    bool Available() const override;
    const OptionalText& SlotName() const override { return _slotName; }
    void Precache() override;
    void Show(const OptionalText& surfaceName) override;
    /// As `Show(surfaceName)`: the SDK has no precached-only show.
    void Show(const OptionalText& surfaceName, bool precachedOnly);
    std::optional<Ads::BrandedHudIcon> BrandedHudIcon() const override;
    OptionalText OfferImageUrl() const override;

    const NativeHandle& Handle() const { return _handle; }
    const OptionalText& AdCreativeType() const { return _adCreativeType; }

private:
    void Dispose(bool disposing) override;
    void OnAdDisplayed(const OptionalText& surfaceName);

    NativeHandle _handle;
    OptionalText _slotName;
    OptionalText _adCreativeType;
};

} // namespace Corvane::Ads
