#pragma once

#include "Packages/CorvaneAds/Managed/IAdService.h"
#include "Packages/CorvaneAds/Managed/ILocalStorageService.h"
#include "Packages/CorvaneAds/Managed/ReportEvent.h"
#include "Runtime/Task.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

/// The report events kept in "qel_database.db" of a folder, worked on by one background worker under one lock. Before
/// `Start` and after `Destroy` there is no database and every operation does nothing (the getters give none).
class LocalStorageService final : public ILocalStorageService, public IAdService
{
public:
    explicit LocalStorageService(std::filesystem::path dataFolder);
    ~LocalStorageService() override;

    /// Opens the database, creating what is missing, and clears every pending mark before any later operation runs.
    void Start() override;
    void Destroy() override;

    Runtime::Task<> AddEvent(ReportEvent event) override;
    Runtime::Task<> DeletePendingEvents() override;
    Runtime::Task<std::optional<ReportEvents>> GetAllReportEvents() override;
    Runtime::Task<std::optional<ReportEvents>> GetNonPendingEvents() override;
    Runtime::Task<> ResetPendingOnAllEvents() override;
    Runtime::Task<> SetEventsPending(ReportEvents events) override;
    Runtime::Task<> UpdateEventsAttemptCount(ReportEvents events) override;
    Runtime::Task<> DeleteExpiredEvents() override;
    Runtime::Task<> ClearStorage() override;

    std::mutex& GetLock();

private:
    struct Shared;

    template <class T, class Step> Runtime::Task<T> Run(Step step);

    std::filesystem::path _path;
    std::shared_ptr<Shared> _shared;
};

} // namespace Corvane::Ads::Managed
