/*
 * Changes one field on a batch of report events and writes the batch back. The rows arrive by
 * value, so the caller's own copies keep their old values.
 */
#include "Packages/CorvaneAds/Managed/ZuvaDatabase.h"

#include "Packages/CorvaneAds/Managed/ILocalStorageService.h"

#include <sqlite3.h>

namespace Corvane::Ads::Managed {

void ZuvaDatabase::UpdateEventsAttemptCount(ReportEvents events)
{
    for (ReportEvent& event : events)
        ++event.Attempts;
    _databaseHelper.UpdateEvents(events);
}

void ZuvaDatabase::UpdatePendingOnEvents(ReportEvents events, bool pending)
{
    for (ReportEvent& event : events)
        event.Pending = pending;
    _databaseHelper.UpdateEvents(events);
}

} // namespace Corvane::Ads::Managed
