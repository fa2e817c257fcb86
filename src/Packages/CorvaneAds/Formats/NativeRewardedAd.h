#pragma once

#include "Packages/CorvaneAds/Model/RewardedAd.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Ads {

/// A rewarded ad of one slot. Every event carries the impression id of the shown ad, by which the credit flow ties
/// the reward to the show; the dismissal says whether the player earned it. Load and show states are the SDK's.
class NativeRewardedAd final : public RewardedAd
{
public:
    static constexpr std::string_view LOG_TAG = "NativeRewardedAd";

    /// Loaded and both failures come as JSON, the others as texts cut at ":".
    enum class NativeMessageType : std::int32_t {
        AdLoaded = 0,
        AdDisplayed = 1,
        AdClicked = 2,
        AdDismissed = 3,
        AdFailedToDisplay = 4,
        AdFailedToLoad = 5,
        AdFailedMemoryThreshold = 6
    };

    explicit NativeRewardedAd(OptionalText slotName);
    ~NativeRewardedAd() override;

    static WeakReferenceMap<NativeRewardedAd>& ExistingRewardeds();
    static void RegisterCallbacks();
    /// A failure while raising, a listener's included, is logged and ends the callback.
    static void RaiseEventForNativeJsonMessage(const OptionalText& message, int type);
    static void RaiseEventForNativeMessage(const OptionalText& message, int type);

    bool Available() const override;
    std::optional<Ads::BrandedHudIcon> BrandedHudIcon() const override;
    OptionalText OfferImageUrl() const override;
    const OptionalText& SlotName() const override { return _slotName; }
    void Precache() override;
    void Show(const OptionalText& surfaceName) override;
    void DidPrompt(const OptionalText& surfaceName = std::nullopt) override;
    void DidPromptAccept(const OptionalText& surfaceName = std::nullopt) override;
    void DidSurface(const OptionalText& surfaceName = std::nullopt) override;
    void DidSurfaceClick(const OptionalText& surfaceName = std::nullopt) override;
    void DidNotOfferAd() override;

    const NativeHandle& Handle() const { return _handle; }

private:
    void Dispose(bool disposing) override;
    static void HandleJsonMessage(const std::string& text, NativeMessageType type);

    NativeHandle _handle;
    OptionalText _slotName;
};

} // namespace Corvane::Ads

namespace Corvane::Ads {
QUADREL_ENUM(NativeRewardedAd::NativeMessageType, AdLoaded, AdDisplayed, AdClicked, AdDismissed, AdFailedToDisplay,
             AdFailedToLoad, AdFailedMemoryThreshold)
} // namespace Corvane::Ads
