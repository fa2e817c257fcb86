#pragma once

#include "Runtime/Enum.h"

namespace Quadrel::Core {

/// The holiday themes. Themed view names are built from the member names, so they must stay as they are.
enum class ThemeType {
    Default = 0,
    Winter = 2,
    Ramazan = 3,
    RepublicDay = 4,
    Autumn = 5,
    Spring = 6,
    Summer = 7,
    ThemePark = 8
};
QUADREL_ENUM(ThemeType, Default, Winter, Ramazan, RepublicDay, Autumn, Spring, Summer, ThemePark)

} // namespace Quadrel::Core
