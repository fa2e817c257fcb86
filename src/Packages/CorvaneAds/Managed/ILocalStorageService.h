#pragma once

#include "Packages/CorvaneAds/Managed/ReportEvent.h"
#include "Runtime/Task.h"

#include <optional>
#include <vector>

namespace Corvane::Ads::Managed {

using ReportEvents = std::vector<ReportEvent>;

/// The persistent queue of report events. Every operation answers at once with a task that runs in the background;
/// the operations run one at a time, in the order they were called.
class ILocalStorageService
{
public:
    virtual ~ILocalStorageService() = default;
    virtual Runtime::Task<> AddEvent(ReportEvent event) = 0;
    virtual Runtime::Task<> DeletePendingEvents() = 0;
    virtual Runtime::Task<std::optional<ReportEvents>> GetAllReportEvents() = 0;
    virtual Runtime::Task<std::optional<ReportEvents>> GetNonPendingEvents() = 0;
    virtual Runtime::Task<> ResetPendingOnAllEvents() = 0;
    virtual Runtime::Task<> SetEventsPending(ReportEvents events) = 0;
    virtual Runtime::Task<> UpdateEventsAttemptCount(ReportEvents events) = 0;
    virtual Runtime::Task<> DeleteExpiredEvents() = 0;
    virtual Runtime::Task<> ClearStorage() = 0;
};

} // namespace Corvane::Ads::Managed
