#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Device/DeviceInfoWrapper.h"
#include "Runtime/Enum.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quadrel::Core {

enum class DeviceType { Unknown = 0, Iphone = 1, Android = 2, Ipad = 3, Kindle = 4, Web = 5 };
QUADREL_ENUM(DeviceType, Unknown, Iphone, Android, Ipad, Kindle, Web)

enum class ClientDeviceType { WebGL = 0, Iphone = 1, Android = 2, Ipad = 3 };
QUADREL_ENUM(ClientDeviceType, WebGL, Iphone, Android, Ipad)

class DeviceTypeExtensions
{
public:
    DeviceTypeExtensions() = delete;

    static std::string_view StrValue(DeviceType type);
    static std::string_view StrValue(ClientDeviceType type);
};

class GoogleDeviceUtilities
{
public:
    static constexpr std::string_view PcEditionFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

    GoogleDeviceUtilities() = delete;

    /// The app runs in the PC edition of the store's games platform; false when the package manager cannot be asked.
    static bool IsGooglePlayGames();
};

/// The device facts that the game sends and shows: the kit's cached facts with the game's own rules for the
/// language, the connection text, the analytics device id, the tablet test and the device type.
class TarvoDeviceInfo final : public Corvane::Core::DeviceInfoWrapper
{
public:
    static constexpr float TabletDiagonalInches = 6.5F;
    static constexpr std::string_view UnknownTaxonomyId = "unkown";

    /// Over the platform's facts, or over `baseInstance` when given; cached either way.
    explicit TarvoDeviceInfo(std::shared_ptr<Corvane::Core::DeviceInfoBase> baseInstance = nullptr);

    std::string ConnectionType() const override;
    /// "tr" or "en".
    std::string LocaleCode() const override;
    /// Never set.
    std::string UserAgent() const override { return {}; }
    std::string DeviceUniqueIdentifier() const override { return AndroidId(); }
    Corvane::Core::MemoryUtilizationInfo
    GetMemoryUtilizationInfo(Corvane::Core::MemoryUtilizationCounters counters) const override;
    std::string ToString() const override;

    Quadrel::Core::DeviceType DeviceType() const { return DeviceType::Android; }
    /// "gaid:<advertising id>", else "aid:<Android id>", else "unkown".
    std::string GetDeviceIdForTaxonomy() const;
    float DeviceDiagonalSizeInInches() const;
    bool IsTablet() const { return DeviceDiagonalSizeInInches() > TabletDiagonalInches; }
    int MajorOsVersion() const;
    bool IsGooglePlayGames() const { return GoogleDeviceUtilities::IsGooglePlayGames(); }
    static bool IsIpad(std::string_view deviceModel) { return deviceModel.find("iPad") != std::string_view::npos; }

    /// The language rule alone: "tr" for a Turkish locale code, "en" for any other, "tr" for none.
    static std::string LanguageOf(std::string_view localeCode);
};

} // namespace Quadrel::Core
