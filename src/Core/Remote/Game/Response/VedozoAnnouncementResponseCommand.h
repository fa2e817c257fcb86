/*
 * One template serves both the opening and the closing announcement: TReply picks the message, and
 * the compile-time flag IsOpening tells the service which of the two it is.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class IVedozoService;

/// VedozoStartAnnouncement and VedozoEndAnnouncement: the race opens or closes, with the seconds until the next change.
template <class TReply, bool IsOpening>
class VedozoAnnouncementResponseCommand final : public AbstractResponseCommand<TReply>
{
public:
    explicit VedozoAnnouncementResponseCommand(const ServiceLocatorPtr& locator) :
        _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
    {}

protected:
    // Defined in the source file, which instantiates it for the two aliases below; a use with
    // other arguments would compile but not link.
    void ExecuteCommand(TReply& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

using VedozoStartAnnouncementResponseCommand = VedozoAnnouncementResponseCommand<VedozoStartAnnouncementResponse, true>;
using VedozoEndAnnouncementResponseCommand = VedozoAnnouncementResponseCommand<VedozoEndAnnouncementResponse, false>;

} // namespace Quadrel::Core
