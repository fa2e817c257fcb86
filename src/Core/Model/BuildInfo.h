#pragma once

#include "Core/Model/Device/DeviceTypeExtensions.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Remote/Web/WebTypes.h"
#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Packages/KvrBuild/GameVersionBase.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// What the build is: its version record, the web environment it talks to and the platform it runs on.
class BuildInfo
{
public:
    BuildInfo() = delete;

    static constexpr std::string_view ClientOsTypeIos = "ios";
    static constexpr std::string_view ClientOsTypeAndroid = "android";
    static constexpr std::string_view ClientOsTypeWeb = "webgl";
    static constexpr std::string_view deviceTypeIpad = "iPad";
    static constexpr Quadrel::Core::Environment Environment = Environment::Production;

    /// The packaged build record, read once.
    static const Kvr::Build::GameVersionBase& GameVersion();
    static std::string_view DeviceTypeStr() { return DeviceTypeExtensions::StrValue(ClientDeviceType::Android); }
    static ClientDeviceType GetPlatform() { return ClientDeviceType::Android; }
    static bool IsMobilePlatform() { return true; }
    static const std::string& Version() { return GameVersion().BuildVersion(); }
    /// 0 when the record's number is no number.
    static int BuildNumber();
    static std::string_view ClientOs() { return ClientOsTypeAndroid; }
    /// The store that sells the build's in-app products.
    static Corvane::Payments::IAP::AndroidStore GetAndroidStore()
    {
        return Corvane::Payments::IAP::AndroidStore::GooglePlay;
    }
};

} // namespace Quadrel::Core
