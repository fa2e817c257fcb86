#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Ads {

/// Constants shared with the ads debug tools: the notice kinds, the switches that the tools' settings set for the
/// rest of the process, and the preference keys under which the runtime keeps the revenue details of the latest
/// banner and full-screen impression.
struct Commons
{
    enum class DebugUIType : std::int32_t { Toast = 0, Dialog = 1 };

    static constexpr std::string_view SDK_EDITOR_TEXT = "Unable to exercise the Ad SDK within the Novum Editor.";

    /// Events meant for test automation are shown as dialogs (true) or toasts (false).
    static inline bool ShowAutomationDialog = true;
    /// Switches offered to a host application; nothing here reads them.
    static inline bool UseSafeAreaForBanners = true;
    static inline bool ZuvaSDKEnabled = true;
    static inline bool LimitedLoginEnabled = true;
    /// A slot panel of the debug tools disposes its ad when it closes.
    static inline bool DestroyOnExitEnabled = true;

    static constexpr std::string_view BannerRevenueDataKey = "bannerRevenueData";
    static constexpr std::string_view FullScreenRevenueDataKey = "fullScreenRevenueData";
};

} // namespace Corvane::Ads
