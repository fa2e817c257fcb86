/*
 * Holds the steps that the table-entry handlers share: finding the services, recognising the user,
 * and filling pictures, room and experience. The handlers reach the models through the protected
 * pointers set once in the constructor.
 */
#include "Core/Remote/Game/Response/TableEntryCommandBase.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Rooms/IRoomsService.h"

namespace Quadrel::Core {

// The table and user models are required, and the code uses them without a null check. The other
// four may be absent, so each use of them has to test the pointer first.
TableEntryCommandBase::TableEntryCommandBase(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")), _rooms(OptionalService<IRoomsService>(locator)),
    _currentRoom(OptionalService<CurrentRoomModel>(locator)), _level(OptionalService<ILevelService>(locator)),
    _pictures(OptionalService<IFacebookService>(locator))
{}

bool TableEntryCommandBase::IsUser(std::int64_t userId) const
{
    return IsSameUser(_user->UserId, userId);
}

void TableEntryCommandBase::AttachPicture(TablePlayer& player) const
{
    if (_pictures)
        player.PpImageUrl = _pictures->GetProfilePictureUrl(player.UserIdText(), SeatPictureSize, SeatPictureSize);
}

// An id the rooms service doesn't know leaves the current room as it was; it is not cleared.
void TableEntryCommandBase::FillCurrentRoom(int roomId) const
{
    if (!_rooms || !_currentRoom)
        return;
    if (const RoomModelPtr room = _rooms->GetRoomById(roomId))
        _currentRoom->FillRoomData(room.get());
}

// The seat gets four of the values. Percentage and level name go to the level service alone, and a
// missing name becomes an empty text.
void TableEntryCommandBase::ApplyUserExperience(TablePlayer& seat, const Experience& experience) const
{
    seat.TotalExperience = experience.TotalExperience;
    seat.Level = experience.Level;
    seat.Experience = experience.Exp;
    seat.RequiredExperience = experience.RequiredExperience;
    if (_level)
        _level->UpdateExperience(experience.TotalExperience, experience.Level, experience.Percentage, experience.Exp,
                                 experience.LevelName.value_or(""), experience.RequiredExperience);
}

} // namespace Quadrel::Core
