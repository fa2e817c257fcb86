#pragma once

#include "Core/Model/Device/DeviceTypeExtensions.h"
#include "Core/Model/Device/GoogleDeviceUtilities.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Device/DeviceInfoWrapper.h"

#include <string>
#include <string_view>

namespace Quadrel::Core {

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
