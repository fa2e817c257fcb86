/*
 * Adapts the general device information to what this app reports. The wrapped source sits behind a
 * caching layer, and the overrides here reshape some of its answers: a combined connection text, a
 * language cut down to two choices, and an id for taxonomy. Other values come through the wrapper.
 */
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Packages/CorvaneCore/Device/DeviceInfoWrapper.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Device/DeviceTypeExtensions.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaValue.h"
#include "Runtime/Strings.h"

#include <cmath>

namespace Quadrel::Core {

TarvoDeviceInfo::TarvoDeviceInfo(std::shared_ptr<Corvane::Core::DeviceInfoBase> baseInstance) :
    DeviceInfoWrapper(Corvane::Core::DeviceInfoBuilder().BuildCaching(std::move(baseInstance)))
{}

std::string TarvoDeviceInfo::ConnectionType() const
{
    // Asks the wrapped instance, as calling ConnectionType() on this object would recurse without
    // end.
    return "NETWORK(" + BaseInstance()->ConnectionType() + "),CARRIER(" + CarrierName() + ")";
}

std::string TarvoDeviceInfo::LanguageOf(std::string_view localeCode)
{
    // An empty code counts as Turkish. Underscores become dashes so that both separators split
    // alike: tr_TR gives tr, en-US gives en and de-DE also gives en.
    std::string code = localeCode.empty() ? std::string("tr") : Replace(localeCode, "_", "-");
    if (const auto dash = code.find('-'); dash != std::string::npos)
        code = ToLower(code.substr(0, dash));
    return code == "tr" ? "tr" : "en";
}

std::string TarvoDeviceInfo::LocaleCode() const
{
    return LanguageOf(BaseInstance()->LocaleCode());
}

Corvane::Core::MemoryUtilizationInfo
TarvoDeviceInfo::GetMemoryUtilizationInfo(Corvane::Core::MemoryUtilizationCounters) const
{
    // The counter selection is ignored.
    return MemoryUtilizationInfo();
}

std::string TarvoDeviceInfo::ToString() const
{
    // Uses the full locale code of the wrapped instance, not the two-letter one that LocaleCode()
    // returns.
    return Format("{0} {1} {2} {3} {4}", BaseInstance()->Platform(), BaseInstance()->LocaleCode(), DeviceType(),
                  ClientId().ToString(), DeviceUniqueIdentifier());
}

std::string TarvoDeviceInfo::GetDeviceIdForTaxonomy() const
{
    constexpr std::string_view unknown = Corvane::Core::DeviceInfoConstants::UnknownValue;
    // The advertising id is preferred and the Android id is asked for only when it is unknown. The
    // prefix tells which kind of id was used.
    if (const std::string advertising = GoogleAdvertisingId(); advertising != unknown)
        return "gaid:" + advertising;
    if (const std::string android = AndroidId(); android != unknown)
        return "aid:" + android;
    return std::string(UnknownTaxonomyId);
}

float TarvoDeviceInfo::DeviceDiagonalSizeInInches() const
{
    // Converting to float first keeps the fractions: 1080 by 2400 pixels at 400 dpi is 2.7 by 6.0
    // inches, a diagonal of about 6.58.
    const auto dpi = static_cast<float>(ScreenDpi());
    const float width = static_cast<float>(ScreenWidth()) / dpi;
    const float height = static_cast<float>(ScreenHeight()) / dpi;
    return std::sqrt(width * width + height * height);
}

int TarvoDeviceInfo::MajorOsVersion() const
{
    const auto version = OperatingSystemVersion();
    // 0 means that the version could not be determined.
    return version ? version->Major : 0;
}

} // namespace Quadrel::Core
