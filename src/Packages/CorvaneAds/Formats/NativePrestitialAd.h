#pragma once

#include "Packages/CorvaneAds/Formats/NativeInterstitialAd.h"
#include "Packages/CorvaneAds/Model/PrestitialAd.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneAds/Native/WeakReferenceMap.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Ads {

/// A full-screen ad shown at start-up without a surface, and only when the SDK has one ready. Its events carry no
/// surface; like the interstitial it turns a display of the consent creative into the consent dialog.
class NativePrestitialAd final : public PrestitialAd
{
public:
    /// The interstitial's callback types, number for number.
    using NativeMessageType = NativeInterstitialAd::NativeMessageType;

    explicit NativePrestitialAd(OptionalText slotName);
    ~NativePrestitialAd() override;

    static WeakReferenceMap<NativePrestitialAd>& ExistingPrestitials();
    static void RegisterCallbacks();
    static void RaiseEventForNativeJsonMessage(const OptionalText& message, int type);

    bool Available() const override;
    const OptionalText& SlotName() const override { return _slotName; }
    void Precache() override;
    void Show() override;

    const NativeHandle& Handle() const { return _handle; }
    const OptionalText& AdCreativeType() const { return _adCreativeType; }

private:
    void Dispose(bool disposing) override;
    void OnAdDisplayed();

    NativeHandle _handle;
    OptionalText _slotName;
    OptionalText _adCreativeType;
};

} // namespace Corvane::Ads
