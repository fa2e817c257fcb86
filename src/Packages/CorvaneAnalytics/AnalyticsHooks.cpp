#include "Packages/CorvaneAnalytics/AnalyticsHooks.h"

#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneAnalytics/AnalyticsHooksBase.h"
#include "Runtime/Format.h"

namespace Corvane::Metrics::Analytics {

bool AnalyticsHooks::Usable(std::string_view raiser) const
{
    if (!_disposed)
        return true;
    return Holds(false, Runtime::Format("AnalyticsHooks was already disposed when calling {0}()", raiser));
}

void AnalyticsHooks::RaiseDiscardedRecordedEvent(GamePhase phase, std::string_view userData, std::string_view eventName,
                                                 std::string_view eventUserData)
{
    if (!Usable("RaiseDiscardedRecordedEvent") || !DiscardedRecordedEvent.HasListeners())
        return;
    DiscardedRecordedEventArgs args;
    args.Phase = phase;
    args.UserData = userData;
    args.EventName = eventName;
    args.EventUserData = eventUserData;
    args.Discarded = true;
    DiscardedRecordedEvent.Raise(args);
}

void AnalyticsHooks::RaiseMissingCodeFlow(GamePhase phase, std::string_view userData, std::string_view codeFlowName,
                                          std::string_view codeFlowUserData)
{
    if (!Usable("RaiseMissingCodeFlow") || !MissingCodeFlow.HasListeners())
        return;
    MissingCodeFlowEventArgs args;
    args.Phase = phase;
    args.UserData = userData;
    args.CodeFlowName = codeFlowName;
    args.CodeFlowUserData = codeFlowUserData;
    args.State = CodeFlowState::Missing;
    MissingCodeFlow.Raise(args);
}

} // namespace Corvane::Metrics::Analytics
