/*
 * Passes the opening flag, fixed by the template argument, and the reply's remaining time to the
 * tournament service.
 */
#include "Core/Remote/Game/Response/VedozoAnnouncementResponseCommand.h"

#include "Core/Remote/PingResponse.h"

namespace Quadrel::Core {

template <class TReply, bool IsOpening>
void VedozoAnnouncementResponseCommand<TReply, IsOpening>::ExecuteCommand(TReply& reply)
{
    _vedozo->SetVedozoSummary(IsOpening, reply.Remaining);
}

// The member is defined in this source file, so these two lines supply it to the rest of the
// program; another pair of arguments would need its own line here.
template class VedozoAnnouncementResponseCommand<VedozoStartAnnouncementResponse, true>;
template class VedozoAnnouncementResponseCommand<VedozoEndAnnouncementResponse, false>;

} // namespace Quadrel::Core
