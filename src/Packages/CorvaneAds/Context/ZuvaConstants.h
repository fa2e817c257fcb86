#pragma once

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Enum.h"

#include <string>
#include <string_view>

namespace Corvane::Ads {

/// The package's version and the vocabularies it shares with the native SDK. Member names travel on the wire, so
/// they are spelt as the SDK spells them.
struct ZuvaConstants
{
    static constexpr std::string_view NOVUM_SDK_VERSION = "13.3.1";

    /// The SDK named by an initialisation notice.
    enum class SDK { unknown = 0, gam = 1, admob = 2, chartboost = 3, applovin = 4 };
    /// The environment of the ads API.
    enum class QELEnvironment { staging = 0, production = 1 };
    /// The default mediator handed to the SDK.
    enum class Mediator { gam = 0, admob = 1, applovin = 2 };
    /// The mediator of a mediator context.
    enum class MediatorType { unknown = -1, gam = 0, admob = 1, applovin = 2 };
};
QUADREL_ENUM(ZuvaConstants::SDK, unknown, gam, admob, chartboost, applovin)
QUADREL_ENUM(ZuvaConstants::QELEnvironment, staging, production)
QUADREL_ENUM(ZuvaConstants::Mediator, gam, admob, applovin)
QUADREL_ENUM(ZuvaConstants::MediatorType, unknown, gam, admob, applovin)

struct MediatorTypeExtensions
{
    /// The member's name as declared; a value outside the enumeration gives its number.
    static std::string ToNativeMediatorString(ZuvaConstants::MediatorType mediatorType)
    {
        return EnumName(mediatorType);
    }
};

} // namespace Corvane::Ads
