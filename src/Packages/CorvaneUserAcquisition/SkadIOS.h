#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneUserAcquisition/UATrackerBase.h"

namespace Corvane::Metrics::UserAcquisition {

/// The bridge to the system's ad-attribution registry. On this platform the native side answers every update at
/// once, with no error.
class SkadIOS
{
public:
    static void SkadUpdateConversionValue(int fineValue, SkadCoarseConversionValue coarseValue, bool lockWindow,
                                          ConversionValueHandler completion);
    static void Skad_UpdateConversionValue(int value);
    static void SkadRegisterForAttribution();
    static void HandleCvUpdateIosCallback(int callId, int errorCode, std::optional<std::string> errorMessage);
    static SkadCoarseConversionValue ConvertCoarseIntValueToEnum(int value);
    /// Handlers waiting for the native side's answer.
    static std::size_t PendingHandlers();
};

} // namespace Corvane::Metrics::UserAcquisition
