#pragma once

#include "Core/Model/Announcement/Announcements.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

/// Redeems a gift announcement by its event id and token; the task ends true when the gift was won.
using AnnouncementClaim = std::function<Task<bool>(const GiftAnnouncementModel& gift)>;

/// The claim through the web API's gift-by-link request, which also asks the game server for the chips.
AnnouncementClaim ClaimThroughGiftLink(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator);

} // namespace Quadrel::Core
