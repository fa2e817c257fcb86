#pragma once

#include <string_view>

namespace Quadrel::Core {

struct UrlUtils
{
    /// Hands the address to the system's opener, which refuses schemes that are not allowed. All four open the same
    /// way on this platform.
    static void OpenUrl(std::string_view url);
    static void OpenDataRequestUrl(std::string_view url) { OpenUrl(url); }
    static void RedirectUrl(std::string_view url) { OpenUrl(url); }
    static void OpenCampaignOverlay(std::string_view url) { OpenUrl(url); }
    static void ReloadPage() {}
    static void OpenIosSettings();
};

} // namespace Quadrel::Core
