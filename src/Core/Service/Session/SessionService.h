/*
 * Declares the session record behind ISessionService, mostly plain values that start at their
 * defaults in each run. Only the rolling day's count and start time are stored, under preference
 * keys built from the user id. The count is also mirrored in memory, where FetchPlayedGameCount
 * loads it and SetPlayedGameCountInToday writes both copies.
 */
#pragma once

#include "Core/Service/Session/ISessionService.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <string>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IPrefs;
class UserModel;

/// The session record. The day is a rolling 24 hours that opens with a game and is kept per user in the
/// preferences, so it survives restarts; everything else lives in memory for the run and outlives sign-outs.
class SessionService final : public ISessionService
{
public:
    // The user id replaces {0}. Changing either key text would orphan the values already stored on
    // devices.
    static constexpr std::string_view PlayedGameCountKey = "{0}_PlayedGameCountInTodayKey";
    static constexpr std::string_view FirstPlayedGameTimeKey = "{0}_FirstPlayedGameTimeInTodayKey";
    // Measured from the first game of the day and not from midnight: a day opened at 18:00 runs
    // until 18:00 the next day.
    static constexpr TimeSpan DayLength = TimeSpan::FromHours(24);

    SessionService(std::shared_ptr<IPrefs> prefs, std::shared_ptr<UserModel> userModel);
    explicit SessionService(const Pellacor::ServiceLocating::IServiceLocator& locator);

    LoginType LastLoginType() const override { return _lastLoginType; }
    void SetLastLoginType(LoginType type) override { _lastLoginType = type; }
    ActiveGameModel::GameMode LastPlayedMode() const override { return _lastPlayedMode; }
    void SetLastPlayedMode(ActiveGameModel::GameMode mode) override { _lastPlayedMode = mode; }
    LobbyState CurrentLobby() const override { return _currentLobby; }
    LobbyState LobbyBeforeGame() const override { return _lobbyBeforeGame; }
    void SetLobbyBeforeGame(LobbyState state) override { _lobbyBeforeGame = state; }
    std::int32_t GameCountInSession() const override { return _gameCountInSession; }
    std::int32_t PlayedGameCountInToday() const override { return _playedGameCountInToday; }
    Event<LobbyState>& OnLobbyStateChange() override { return _onLobbyStateChange; }

    void SetLobbyState(LobbyState state) override;
    void IncrementGameCount() override;
    void FetchPlayedGameCount() override;
    void SetPlayedGameCountInToday(std::int32_t count) override;
    std::int64_t GetFirstPlayedGameTimeOnToday() const override;

private:
    std::string KeyFor(std::string_view format) const;
    // Removes the stored count and start together, but leaves the count in memory to the caller.
    void CloseDay();

    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<UserModel> _userModel;
    LoginType _lastLoginType = LoginType::None;
    ActiveGameModel::GameMode _lastPlayedMode = ActiveGameModel::GameMode::Default;
    LobbyState _currentLobby = LobbyState::None;
    LobbyState _lobbyBeforeGame = LobbyState::None;
    // Only ever goes up, also across a change of user, and starts at 0 with each run.
    std::int32_t _gameCountInSession = 0;
    // Belongs to the user whose count was last fetched or set; it does not follow a change of user
    // by itself.
    std::int32_t _playedGameCountInToday = 0;
    Event<LobbyState> _onLobbyStateChange;
};

} // namespace Quadrel::Core
