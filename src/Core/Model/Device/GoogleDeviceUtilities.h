#pragma once

#include <string_view>

namespace Quadrel::Core {

class GoogleDeviceUtilities
{
public:
    static constexpr std::string_view PcEditionFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

    GoogleDeviceUtilities() = delete;

    /// The app runs in the PC edition of the store's games platform; false when the package manager cannot be asked.
    static bool IsGooglePlayGames();
};

} // namespace Quadrel::Core
