/*
 * Keeps the current announcements and raises `OnAnnouncementListUpdated` after the list has
 * changed, so handlers see the new state. Removing an absent model or clearing an empty list stays
 * silent, but `Fill` raises for an empty list too.
 */
#include "Core/Model/Announcement/Announcements.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Announcement/AnnouncementModel.h"

#include <algorithm>

namespace Quadrel::Core {

void Announcements::Fill(std::optional<std::vector<AnnouncementPtr>> list)
{
    if (!list)
        return;
    _announcementList = std::move(*list);
    OnAnnouncementListUpdated.Raise();
}

AnnouncementPtr Announcements::GetAnnouncement(std::string_view type) const
{
    const auto found =
        std::ranges::find_if(_announcementList, [&](const AnnouncementPtr& model) { return model->Type == type; });
    return found == _announcementList.end() ? nullptr : *found;
}

void Announcements::RemoveAnnouncement(const AnnouncementPtr& model)
{
    // Compares pointers, not contents: a model obtained before a later `Fill` is no longer found.
    const auto found = std::ranges::find(_announcementList, model);
    if (found == _announcementList.end())
        return;
    _announcementList.erase(found);
    OnAnnouncementListUpdated.Raise();
}

void Announcements::Clear()
{
    if (_announcementList.empty())
        return;
    _announcementList.clear();
    OnAnnouncementListUpdated.Raise();
}

} // namespace Quadrel::Core
