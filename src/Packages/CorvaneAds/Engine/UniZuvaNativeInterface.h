#pragma once

#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Platform/Java/JavaBridge.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Ads {

/// The bridge to the managed engine's companion class on the Android side. Only the device information is read in
/// this system; the first use of the class creates its receiver and initialises the companion with the activity of
/// that moment, once for the run.
class UniZuvaNativeInterface
{
public:
    static constexpr std::string_view LOG_TAG = "UniZuvaNativeInterface";
    static constexpr std::string_view NativeMessageReceiverObjectName = "UniZuvaAdsObject";
    static constexpr std::string_view NovumHelperClass = "com.corvane.sdk.mobileads.novum.UniZuvaNovumHelper";
    static constexpr std::string_view InitializeMethod = "initialize";
    static constexpr std::string_view GetDeviceInfoMethod = "getDeviceInfo";
    // The companion's methods of the managed engine, which this system never calls.
    static constexpr std::string_view GetPendingCreditsMethod = "getPendingCredits";
    static constexpr std::string_view CreateMraidCreativeAdapterMethod = "createMraidCreativeAdapter";
    static constexpr std::string_view LoadAdCreativeAdapterMethod = "loadAdCreativeAdapter";
    static constexpr std::string_view ShowAdCreativeAdapterMethod = "showAdCreativeAdapter";
    static constexpr std::string_view IsCloseAllowedUpdateCreativeAdapterMethod = "isCloseAllowedUpdateCreativeAdapter";
    static constexpr std::string_view IsAdTranslucentCreativeAdapterMethod = "isAdTranslucentCreativeAdapterMethod";
    static constexpr std::string_view OnAdVisibleCreativeAdapterMethod = "onAdVisibleCreativeAdapter";
    static constexpr std::string_view OnAdHiddenCreativeAdapterMethod = "onAdHiddenCreativeAdapter";
    static constexpr std::string_view RequestCloseCreativeAdapterMethod = "requestCloseCreativeAdapter";
    static constexpr std::string_view DestroyAdCreativeAdapterMethod = "destroyAdCreativeAdapter";
    static constexpr std::string_view OnCloseAllowedChangedCreativeAdapterMethod =
        "onCloseAllowedChangedCreativeAdapter";
    static constexpr std::string_view CreateInterstitialAdContainerMethod = "createInterstitialAdContainer";
    static constexpr std::string_view CloseAdContainerMethod = "closeAdContainer";
    static constexpr std::string_view CreateConfirmationDialogMethod = "createConfirmationDialog";
    static constexpr std::string_view ShowConfirmationDialogMethod = "showConfirmationDialog";
    static constexpr std::string_view DismissConfirmationDialogMethod = "dismissConfirmationDialog";
    static constexpr std::string_view ShowProgressDialogMethod = "showProgressDialog";
    static constexpr std::string_view DismissProgressDialogMethod = "dismissProgressDialog";
    static constexpr std::string_view CreateImageCreativeAdapterMethod = "createImageCreativeAdapter";

    /// The companion's JSON text of device properties, or none.
    static std::optional<std::string> GetDeviceInfo();
    /// The handle named by "hashCode" in a callback of the companion; `Zero` without one.
    static NativeHandle GetNativeHandle(const Core::VariantMap* json);
    static bool CreatedMessageReceiver();

private:
    static void EnsureSetUp();
    /// The companion's static method; null without the class, or when it throws (then warned).
    static Platform::JavaValue CallStatic(std::string_view method, const Platform::JavaArguments& arguments);
};

/// Takes the companion's callbacks on "UniZuvaAdsObject". They concern the managed engine's objects, of which this
/// system makes none, so every callback ends as a handle that is not found.
class UniZuvaNativeMessageReceiver
{
public:
    static constexpr std::string_view HASH_CODE_KEY = "hashCode";

    static void Create();
    static std::vector<std::string_view> HandlerNames();
    static void Deliver(std::string_view handler, const std::string& text);
};

} // namespace Corvane::Ads
