/*
 * Requests the announcements for this build's version and client system, and turns the reply into
 * the entries of the shared list.
 */
#include "Core/Service/Announcement/AnnouncementEvent.h"

#include "Core/Model/Announcement/AnnouncementFactory.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Remote/Web/RewardCenter/AnnouncementWebRequest.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"

namespace Quadrel::Core {

AnnouncementEvent::AnnouncementEvent(std::shared_ptr<IWebService> web, std::shared_ptr<Announcements> announcements) :
    _web(std::move(web)), _announcements(std::move(announcements))
{}

void AnnouncementEvent::Execute()
{
    // Both callbacks hold this reference, so the event is still there when the reply arrives.
    const auto self = Runtime::Self(this);
    _web->SendRequest<AnnouncementWebResponse>(
        New<AnnouncementWebRequest>(BuildInfo::Version(), std::string(BuildInfo::ClientOs())),
        [self](AnnouncementWebResponse reply) {
            // The list is filled before success is raised, so listeners to the success find the
            // new entries.
            if (self->_announcements)
                self->_announcements->Fill(AnnouncementFactory::CreateAll(reply.Announcements));
            self->OnEventSucceeded();
        },
        [self](WebError error) { self->OnEventFailed(std::make_shared<WebError>(std::move(error))); });
}

} // namespace Quadrel::Core
