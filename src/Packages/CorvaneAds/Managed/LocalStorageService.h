#pragma once

#include "Packages/CorvaneAds/Managed/ReportEvent.h"
#include "Runtime/Task.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

/// A part of the managed engine that is started and stopped with it.
class IAdService
{
public:
    virtual ~IAdService() = default;
    virtual void Start() = 0;
    virtual void Destroy() = 0;
};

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

/// The statements over the event table. Each opens its own connection to the file and closes it again, also when it
/// fails; a failure is thrown to the caller.
class DatabaseHelper
{
public:
    /// Creates the file and the table when either is missing.
    explicit DatabaseHelper(std::string connectionString);

    void CreateTables();
    /// Writes the row's new id back into the event.
    void InsertReportEvent(ReportEvent& event);
    ReportEvents GetNonPendingReportEvents();
    ReportEvents GetAllReportEvents();
    /// Every column of each given row, by id; rows that no longer exist stay gone.
    void UpdateEvents(const ReportEvents& events);
    void DeletePendingEvents();
    void ResetPendingForAllEvents();
    void DeleteExpiredEvents();
    void DeleteAllRecords();

private:
    std::string _connectionString;
};

/// The store's operations over its database file.
class ZuvaDatabase
{
public:
    static constexpr const char* DATABASE_NAME = "qel_database.db";
    /// Rows that took part in this many failed uploads are dropped.
    static constexpr int MAX_ATTEMPTS = 5;

    explicit ZuvaDatabase(std::string connectionString) : _databaseHelper(std::move(connectionString)) {}

    void InsertEvent(ReportEvent& event) { _databaseHelper.InsertReportEvent(event); }
    ReportEvents GetAllNonPendingReportEvents() { return _databaseHelper.GetNonPendingReportEvents(); }
    ReportEvents GetAllReportEvents() { return _databaseHelper.GetAllReportEvents(); }
    void DeleteAllPendingEvents() { _databaseHelper.DeletePendingEvents(); }
    void ClearStorage() { _databaseHelper.DeleteAllRecords(); }
    void ResetPendingOnAllEvents() { _databaseHelper.ResetPendingForAllEvents(); }
    void DeleteExpiredEvents() { _databaseHelper.DeleteExpiredEvents(); }
    /// One more attempt on each row.
    void UpdateEventsAttemptCount(ReportEvents events);
    void UpdatePendingOnEvents(ReportEvents events, bool pending);

private:
    DatabaseHelper _databaseHelper;
};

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
