#pragma once

#include "Packages/CorvaneAds/Managed/ILocalStorageService.h"
#include "Packages/CorvaneAds/Managed/ReportEvent.h"

#include <string>

namespace Corvane::Ads::Managed {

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

} // namespace Corvane::Ads::Managed
