#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"

namespace Quadrel::Core {

class ActiveGameModel;
class CurrentRoomModel;
class GameChatMessages;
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

/// Places the user at a table: seats, spectators, the pot, and at a running hand the discards a spectator sees.
class JoinGameResponseCommand final : public AbstractResponseCommand<JoinGameResponse>, TableEntryCommandBase
{
public:
    explicit JoinGameResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(JoinGameResponse& reply) override;
};

/// The table itself follows as a join; the answer changes nothing.
class QuickPlayResponseCommand final : public AbstractResponseCommand<QuickPlayResponse>
{
public:
    explicit QuickPlayResponseCommand(const ServiceLocatorPtr&) {}

protected:
    void ExecuteCommand(QuickPlayResponse&) override {}
};

/// Seats the user alone at the private table it made, or undoes what the create-table screen prepared.
class CreateTableResponseCommand final : public AbstractResponseCommand<CreateTableResponse>, TableEntryCommandBase
{
public:
    explicit CreateTableResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(CreateTableResponse& reply) override;
    /// The create request must end, or its caller waits for ever.
    std::shared_ptr<CreateTableResponse> ReplyForUnreadableMessage() override { return Refusal(); }
};

class SitResponseCommand final : public AbstractResponseCommand<SitResponse>, TableEntryCommandBase
{
public:
    explicit SitResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(SitResponse& reply) override;
};

/// A seat was left: the user's own seat ends the user's part in the table.
class StandResponseCommand final : public AbstractResponseCommand<StandResponse>, TableEntryCommandBase
{
public:
    explicit StandResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(StandResponse& reply) override;
};

class PlayerJoinTableResponseCommand final : public AbstractResponseCommand<PlayerJoinTableResponse>,
                                             TableEntryCommandBase
{
public:
    explicit PlayerJoinTableResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(PlayerJoinTableResponse& reply) override;
};

/// A player left the table; when that ended the hand, the pot goes to the seated user who stayed.
class PlayerLeftTableResponseCommand final : public AbstractResponseCommand<PlayerLeftTableResponse>,
                                             TableEntryCommandBase
{
public:
    explicit PlayerLeftTableResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(PlayerLeftTableResponse& reply) override;
};

class SpectatorJoinedGameResponseCommand final : public AbstractResponseCommand<SpectatorJoinedGameResponse>,
                                                 TableEntryCommandBase
{
public:
    explicit SpectatorJoinedGameResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(SpectatorJoinedGameResponse& reply) override;

private:
    std::shared_ptr<GameChatMessages> _chat;
};

class ReturnToRoomResponseCommand final : public AbstractResponseCommand<ReturnToRoomResponse>, TableEntryCommandBase
{
public:
    explicit ReturnToRoomResponseCommand(const ServiceLocatorPtr& locator) : TableEntryCommandBase(locator) {}

protected:
    void ExecuteCommand(ReturnToRoomResponse& reply) override;
};

} // namespace Quadrel::Core
