/*
 * Subscribes to the fetcher's completion before starting the fetch, so one that completes inside
 * the call is still heard; a null fetcher succeeds at once.
 */
#include "Core/Service/DeviceId/FetchDeviceIdEvent.h"

#include "Core/Service/DeviceId/WaitForNotification.h"

namespace Quadrel::Core {

void FetchDeviceIdEvent::Execute()
{
    if (!_fetcher) {
        OnEventSucceeded();
        return;
    }
    WaitForNotification(
        *this, _fetched, _fetcher->OnFetchCompleted, [this] { _fetcher->FetchDeviceId(); },
        [self = Runtime::Self(this)] { self->OnEventSucceeded(); });
}

} // namespace Quadrel::Core
