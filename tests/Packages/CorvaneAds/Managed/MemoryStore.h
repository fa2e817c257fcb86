/*
 * Implements the storage interface for tests that only need to see which events were recorded.
 * AddEvent appends to a public list, and the other operations finish at once without touching it,
 * so deleting or clearing leaves the list as it was.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/ILocalStorageService.h"

namespace Corvane::Ads::Managed::Testing {

/// Keeps what the service hands it, in memory.
class MemoryStore final : public ILocalStorageService
{
public:
    Runtime::Task<> AddEvent(ReportEvent event) override
    {
        Added.push_back(std::move(event));
        return Runtime::Task<>::Completed();
    }
    Runtime::Task<> DeletePendingEvents() override { return Runtime::Task<>::Completed(); }
    Runtime::Task<std::optional<ReportEvents>> GetAllReportEvents() override
    {
        // The braces make an empty optional, which is not the same as an optional holding an empty
        // list: the caller gets no events to upload.
        return Runtime::Task<std::optional<ReportEvents>>::FromResult({});
    }
    Runtime::Task<std::optional<ReportEvents>> GetNonPendingEvents() override
    {
        return Runtime::Task<std::optional<ReportEvents>>::FromResult({});
    }
    Runtime::Task<> ResetPendingOnAllEvents() override { return Runtime::Task<>::Completed(); }
    Runtime::Task<> SetEventsPending(ReportEvents) override { return Runtime::Task<>::Completed(); }
    Runtime::Task<> UpdateEventsAttemptCount(ReportEvents) override { return Runtime::Task<>::Completed(); }
    Runtime::Task<> DeleteExpiredEvents() override { return Runtime::Task<>::Completed(); }
    Runtime::Task<> ClearStorage() override { return Runtime::Task<>::Completed(); }

    ReportEvents Added;
};

} // namespace Corvane::Ads::Managed::Testing
