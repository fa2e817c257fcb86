/*
 * Subscribes to the advertising id's completion before starting the read, so an immediate
 * completion is not missed; a null service succeeds at once.
 */
#include "Core/Service/DeviceId/IdfaIdEvent.h"

#include "Core/Service/DeviceId/WaitForNotification.h"

#include "Core/Service/DeviceId/IIdfaIdService.h"

namespace Quadrel::Core {

void IdfaIdEvent::Execute()
{
    if (!_idfa) {
        OnEventSucceeded();
        return;
    }
    WaitForNotification(
        *this, _fetched, _idfa->OnIdfaIdFetched, [this] { _idfa->FetchIdfaId(); },
        [self = Runtime::Self(this)] { self->OnEventSucceeded(); });
}

} // namespace Quadrel::Core
