#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Ads {

/// The device as the ad decision engine is told about it: collected once for the run, from the engine's screen and
/// clock and from the managed engine's companion on the Android side, and sent with every init-config request.
class DeviceInfo
{
public:
    static constexpr std::string_view AUTHORIZED = "authorized";
    static constexpr std::string_view DENIED = "denied";
    static constexpr std::string_view RESTRICTED = "restricted";

    /// Built at first use.
    static const std::shared_ptr<DeviceInfo>& Instance();
    static void OverrideInstanceForTesting(std::shared_ptr<DeviceInfo> instance);

    /// The request context's device entries, in the engine's order.
    Core::VariantMap ToDictionary() const;

    std::string ClientVersion;
    std::string ClientType = "MobileNative";
    std::string ScreenResolution;
    double UtcOffset = 0;
    std::string Mediator;
    float ScreenDensity = 0;
    Core::VariantMap ClientStorage;
    std::optional<std::string> DeviceAdvertisingIdentifier;
    std::optional<std::string> LimitedAdTracking;
    std::optional<std::string> OsVersion;
    std::optional<std::string> Carrier;
    std::optional<std::string> Manufacturer;
    std::optional<std::string> Model;
    std::optional<std::string> LayoutSize;
    std::optional<std::string> Locale;
    std::optional<std::string> CountryCode;
    std::optional<std::string> Connection;
    std::optional<std::string> Os;
    std::optional<std::string> AndroidId;
    std::optional<std::string> UserAgent;
    std::optional<std::string> ConnectionSubTypeId;
    Core::Variant GameList;

    /// Reads the device as it is now.
    static std::shared_ptr<DeviceInfo> Collect();
};

} // namespace Corvane::Ads
