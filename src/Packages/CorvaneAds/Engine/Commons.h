#pragma once

#include <string_view>

namespace Corvane::Ads {

/// Constants shared with the ads debug tools: the preference keys under which the runtime keeps the revenue details
/// of the latest banner and full-screen impression.
struct Commons
{
    static constexpr std::string_view BannerRevenueDataKey = "bannerRevenueData";
    static constexpr std::string_view FullScreenRevenueDataKey = "fullScreenRevenueData";
};

} // namespace Corvane::Ads
