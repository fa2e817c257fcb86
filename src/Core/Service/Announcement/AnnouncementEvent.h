#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>

namespace Quadrel::Core {

class Announcements;

/// Fetches the announcements of gifts and events and fills the list with those the game can show; one it cannot read
/// is left out. A failed fetch keeps the list the player had.
class AnnouncementEvent final : public QueueableEvent<>
{
public:
    AnnouncementEvent(std::shared_ptr<IWebService> web, std::shared_ptr<Announcements> announcements);

    void Execute() override;

private:
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<Announcements> _announcements;
};

} // namespace Quadrel::Core
