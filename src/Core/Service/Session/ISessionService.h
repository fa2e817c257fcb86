#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/LoginType.h"
#include "Runtime/Enum.h"
#include "Runtime/Event.h"

#include <cstdint>

namespace Quadrel::Core {

/// The lobby screen that is open: the room table list (`Default`), the timed mode's or the tournament's.
enum class LobbyState { None = 0, Default = 1, Vured = 2, Vedozo = 3 };
QUADREL_ENUM(LobbyState, None, Default, Vured, Vedozo)

/// What the app knows of this run beyond the user record: how the user last signed in, the open lobby and the one
/// before a game, and how many games were started in this run and in the user's rolling day.
class ISessionService : public virtual Object
{
public:
    virtual LoginType LastLoginType() const = 0;
    virtual void SetLastLoginType(LoginType type) = 0;
    virtual ActiveGameModel::GameMode LastPlayedMode() const = 0;
    virtual void SetLastPlayedMode(ActiveGameModel::GameMode mode) = 0;
    virtual LobbyState CurrentLobby() const = 0;
    virtual LobbyState LobbyBeforeGame() const = 0;
    virtual void SetLobbyBeforeGame(LobbyState state) = 0;
    virtual std::int32_t GameCountInSession() const = 0;
    virtual std::int32_t PlayedGameCountInToday() const = 0;
    virtual Event<LobbyState>& OnLobbyStateChange() = 0;

    /// Stores the lobby, then raises `OnLobbyStateChange`.
    virtual void SetLobbyState(LobbyState state) = 0;
    /// Counts a game that starts now.
    virtual void IncrementGameCount() = 0;
    /// Loads the day's count, closing a day that has run out.
    virtual void FetchPlayedGameCount() = 0;
    virtual void SetPlayedGameCountInToday(std::int32_t count) = 0;
    /// The start of the user's day in Unix seconds; 0 while none is open.
    virtual std::int64_t GetFirstPlayedGameTimeOnToday() const = 0;
};

} // namespace Quadrel::Core
