/*
 * Checks a conversion value, parks the caller's handler under a random call id, and at once feeds
 * a success answer through the same callback that a native side would use. The callback logs the
 * answer, takes the handler out of the run's map and calls it. A handler therefore runs before the
 * update call that registered it returns.
 */
#include "Packages/CorvaneUserAcquisition/SkadIOS.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Random.h"
#include "Runtime/Strings.h"

#include <map>

namespace Corvane::Metrics::UserAcquisition {

namespace {

constexpr std::string_view BridgeType = "Corvane.Metrics.UserAcquisition.SkadIOS";

/// The handlers of this run of the app that wait for the native side.
struct SkadHandlers
{
    // Ids drawn for handlers start at 1, which leaves 0 free to mean an update without a handler.
    std::map<int, ConversionValueHandler> ByCallId;
};

} // namespace

void SkadIOS::SkadUpdateConversionValue(int fineValue, SkadCoarseConversionValue coarseValue, bool lockWindow,
                                        ConversionValueHandler completion)
{
    UALogger::Trace(BridgeType, "SkadUpdateConversionValue",
                    Format("SkadUpdateConversionValue fineValue:{0}, coarseValue:{1}, lockWindow:{2}", fineValue,
                           coarseValue, lockWindow));
    // The fine value must fit 0 to 63. For 64 or -1 the method returns before the handler is
    // stored, so the completion is not called.
    if (fineValue < 0 || fineValue > 63) {
        UALogger::Error(BridgeType, "SkadUpdateConversionValue",
                        Format("SkadUpdateConversionValue fineValue:{0} is out of range", fineValue));
        return;
    }
    // Stays 0 when there is no completion; the callback then logs the answer and finds nothing to
    // call.
    int callId = 0;
    if (completion) {
        auto& handlers = RunScoped<SkadHandlers>().ByCallId;
        // Draws again while the id is taken, because emplace would keep the old entry and the new
        // handler would be lost.
        do
            callId = Random::Range(1, 2147483647);
        while (handlers.contains(callId));
        handlers.emplace(callId, std::move(completion));
    }
    // The native registry exists on another platform only; here it answers at once without an error.
    HandleCvUpdateIosCallback(callId, 0, std::nullopt);
}

void SkadIOS::Skad_UpdateConversionValue(int value)
{
    // The range check still applies on this path: 64 is logged and dropped.
    SkadUpdateConversionValue(value, SkadCoarseConversionValue::Null, false, nullptr);
}

void SkadIOS::SkadRegisterForAttribution()
{
    UALogger::Trace(BridgeType, "SkadRegisterForAttribution", "Testing _Skad_RegisterForAttribution");
}

void SkadIOS::HandleCvUpdateIosCallback(int callId, int errorCode, std::optional<std::string> errorMessage)
{
    if (errorMessage)
        UALogger::Error(BridgeType, "HandleCvUpdateIosCallback",
                        Format("SkadIOS.HandleCvUpdateIosCallback callId:{0}, errorCode:{1}, errorMessage:{2}", callId,
                               errorCode, *errorMessage));
    else
        UALogger::Info(BridgeType, "HandleCvUpdateIosCallback",
                       Format("SkadIOS.HandleCvUpdateIosCallback callId:{0}, errorCode:{1}, errorMessage:null", callId,
                              errorCode));
    auto& handlers = RunScoped<SkadHandlers>().ByCallId;
    const auto found = handlers.find(callId);
    // An id that was already answered, or 0, ends here after the log line.
    if (found == handlers.end())
        return;
    // The handler leaves the map before it runs. It may start another update, which changes the
    // same map, and a repeated answer for this id cannot call it twice.
    ConversionValueHandler handler = std::move(found->second);
    handlers.erase(found);
    handler(errorCode, std::move(errorMessage));
}

SkadCoarseConversionValue SkadIOS::ConvertCoarseIntValueToEnum(int value)
{
    // The number is cast first and then checked, so one that names no enum member becomes Null
    // instead of travelling on as an undefined value.
    const auto coarse = static_cast<SkadCoarseConversionValue>(value);
    return IsDefined(coarse) ? coarse : SkadCoarseConversionValue::Null;
}

std::size_t SkadIOS::PendingHandlers()
{
    return RunScoped<SkadHandlers>().ByCallId.size();
}

} // namespace Corvane::Metrics::UserAcquisition
