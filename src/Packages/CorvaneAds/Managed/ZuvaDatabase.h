#pragma once

#include "Packages/CorvaneAds/Managed/DatabaseHelper.h"
#include "Packages/CorvaneAds/Managed/ILocalStorageService.h"
#include "Packages/CorvaneAds/Managed/ReportEvent.h"
#include "Runtime/Task.h"

#include <string>

namespace Corvane::Ads::Managed {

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

} // namespace Corvane::Ads::Managed
