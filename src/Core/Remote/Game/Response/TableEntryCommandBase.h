#pragma once

#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

class ActiveGameModel;
class CurrentRoomModel;
class ILevelService;
class IFacebookService;
class IRoomsService;
class UserModel;

// The handlers that seat the user and the others. Refusals go on by number to the rooms service or to the table
// model's sit-error event; the screens that listen there decide what is shown.

/// What the table-entry handlers share: the models they write and the seat pictures.
class TableEntryCommandBase
{
protected:
    explicit TableEntryCommandBase(const ServiceLocatorPtr& locator);

    bool IsUser(std::int64_t userId) const;
    void AttachPicture(TablePlayer& player) const;
    /// The current room becomes the rooms service's room of that id, when it knows one.
    void FillCurrentRoom(int roomId) const;
    /// Gives the user's level block to the user's seat and to the level service.
    void ApplyUserExperience(TablePlayer& seat, const Experience& experience) const;

    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IRoomsService> _rooms;
    std::shared_ptr<CurrentRoomModel> _currentRoom;
    std::shared_ptr<ILevelService> _level;
    std::shared_ptr<IFacebookService> _pictures;
};

} // namespace Quadrel::Core
