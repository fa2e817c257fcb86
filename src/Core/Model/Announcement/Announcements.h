#pragma once

#include "Core/Model/Announcement/AnnouncementModel.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/Event.h"

#include <optional>
#include <vector>

namespace Quadrel::Core {

/// The announcements of the signed-in player; gifts leave the list as they are claimed, and all of them with the
/// player at sign-out, so that a sign-in whose fetch fails offers nobody another player's gift.
class Announcements : public IClearable
{
public:
    const std::vector<AnnouncementPtr>& AnnouncementList() const { return _announcementList; }
    Event<> OnAnnouncementListUpdated;

    /// A missing list changes nothing.
    void Fill(std::optional<std::vector<AnnouncementPtr>> list);
    AnnouncementPtr GetAnnouncement(std::string_view type) const;
    void RemoveAnnouncement(const AnnouncementPtr& model);
    void Clear() override;

private:
    std::vector<AnnouncementPtr> _announcementList;
};

} // namespace Quadrel::Core
