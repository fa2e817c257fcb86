/*
 * Adds a default-constructed Announcements model to the shared locator under its own type.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Announcement/Announcements.h"

namespace Quadrel::Core::Registrations {

void RegisterAnnouncementModel(Locator& common)
{
    common.Add(New<Announcements>());
}

} // namespace Quadrel::Core::Registrations
