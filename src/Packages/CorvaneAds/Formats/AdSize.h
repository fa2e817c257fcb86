#pragma once

#include <optional>
#include <string>

namespace Corvane::Ads {

/// A banner size in density-independent pixels (or, where a conversion says so, in pixels).
struct AdSize
{
    static constexpr int MAX_BANNER_DEFAULT_HEIGHT_IN_DP = 90;
    static const AdSize Standard;
    static const AdSize Leaderboard;
    static const AdSize Medium;

    int Width = 0;
    int Height = 0;

    static std::optional<AdSize> CreateFromJson(const std::optional<std::string>& json);
    /// As wide as the screen is now, at that height; the default size unless the SDK lays out adaptive banners.
    static AdSize MaxWidthWithHeightInDp(int heightInDp);
    static AdSize MaxWidthWithHeightInDp(int phoneHeightInDp, int tabletHeightInDp);
    std::string ToString() const;

    friend bool operator==(const AdSize&, const AdSize&) = default;
};

} // namespace Corvane::Ads
