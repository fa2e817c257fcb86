#pragma once

#include <cstdint>

namespace Corvane::Ads {

/// Where a banner stands on the screen.
enum class BannerPosition : std::int32_t {
    Bottom = 0,
    Top = 1,
    Middle = 2,
    TopLeft = 3,
    TopRight = 4,
    BottomLeft = 5,
    BottomRight = 6,
    Unset = 7
};

} // namespace Corvane::Ads
