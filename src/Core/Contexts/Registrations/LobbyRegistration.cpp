/*
 * Registers the current room model, the rooms service and the service for automatically displayed
 * views in separate steps, so the caller decides when each one joins the locator.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Service/AutoDisplay/AutoDisplayService.h"
#include "Core/Service/Rooms/RoomsService.h"

namespace Quadrel::Core::Registrations {

void RegisterRoomModel(Locator& common)
{
    common.Add(New<CurrentRoomModel>());
}

void RegisterRooms(const std::shared_ptr<Locator>& common)
{
    common->Add<IRoomsService>(New<RoomsService>(*common));
}

// The service gets the locator as a shared pointer, where RoomsService gets a plain reference.
void RegisterArrivalPopups(const std::shared_ptr<Locator>& common)
{
    common->Add<IAutoDisplayViewService>(New<AutoDisplayService>(common));
}

} // namespace Quadrel::Core::Registrations
