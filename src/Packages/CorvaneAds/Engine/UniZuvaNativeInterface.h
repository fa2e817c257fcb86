#pragma once

#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Platform/Java/JavaValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Ads {

/// The bridge to the managed engine's companion class on the Android side, which renders the engine's creatives,
/// full-screen containers and dialogs. The first use of the class creates its receiver and initialises the companion
/// with the activity of that moment, once for the run. Every operation on a handle without an object does nothing,
/// and a failing companion call is warned about and gives the default result.
class UniZuvaNativeInterface
{
public:
    static constexpr std::string_view LOG_TAG = "UniZuvaNativeInterface";
    static constexpr std::string_view NativeMessageReceiverObjectName = "UniZuvaAdsObject";
    static constexpr std::string_view NovumHelperClass = "com.corvane.sdk.mobileads.novum.UniZuvaNovumHelper";
    static constexpr std::string_view InitializeMethod = "initialize";
    static constexpr std::string_view CurrentActivityMethod = "currentActivity";
    static constexpr std::string_view GetDeviceInfoMethod = "getDeviceInfo";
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
    /// The credits that the native side still keeps, as its JSON text.
    static std::optional<std::string> GetNativePendingCredits();

    /// A native creative for the line item's JSON, placed as the member name says; the empty handle without JSON.
    static NativeHandle CreateMraidCreativeAdapter(const std::optional<std::string>& lineItemJson,
                                                   std::string_view richPlacementType);
    static NativeHandle CreateImageCreativeAdapter(const std::optional<std::string>& lineItemJson,
                                                   std::string_view imagePlacementType);
    static void LoadAdCreativeAdapter(const NativeHandle& adapter);
    /// Nothing unless both handles have their objects.
    static void ShowAdCreativeAdapter(const NativeHandle& adapter, const NativeHandle& container);
    static void IsCloseAllowedUpdateCreativeAdapter(const NativeHandle& adapter, bool allowed);
    /// False without an object or when the call fails.
    static bool IsAdTranslucentCreativeAdapter(const NativeHandle& adapter);
    static void OnAdVisibleCreativeAdapter(const NativeHandle& adapter);
    static void OnAdHiddenCreativeAdapter(const NativeHandle& adapter);
    /// The companion takes only the adapter.
    static void OnCloseAllowedChangedCreativeAdapter(const NativeHandle& adapter, const NativeHandle& container);
    static void RequestCloseCreativeAdapter(const NativeHandle& adapter);
    static void DestroyAdCreativeAdapter(const NativeHandle& adapter);

    static NativeHandle CreateInterstitialAdContainer();
    static void CloseAdContainer(const NativeHandle& container);

    static NativeHandle CreateConfirmationDialog(const std::string& message, const std::string& positive,
                                                 const std::string& negative);
    static void ShowConfirmationDialog(const NativeHandle& dialog);
    static void DismissConfirmationDialog(const NativeHandle& dialog);
    static void ShowProgressDialog(const std::string& message);
    static void DismissProgressDialog();

    /// The handle named by "hashCode" in a callback of the companion; `Zero` without one.
    static NativeHandle GetNativeHandle(const Core::VariantMap* json);
    static bool CreatedMessageReceiver();

private:
    static void EnsureSetUp();
    /// The companion's static method; null without the class, or when it throws (then warned).
    static Platform::JavaValue CallStatic(std::string_view method, const Platform::JavaArguments& arguments);
    static Platform::JavaValue Activity();
    /// A call whose only argument is the object of the handle; nothing without one.
    static void CallWithObject(std::string_view method, const NativeHandle& handle);
    static NativeHandle HandleOf(const Platform::JavaValue& value);
};

} // namespace Corvane::Ads
