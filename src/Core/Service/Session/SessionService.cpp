/*
 * Tracks the lobby state and counts the games of the run and of the user's rolling day. The day
 * lives in two preferences per user, its start time and its game count, and a missing start reads
 * as 0, meaning that no day is open. FetchPlayedGameCount must run once the user is known, because
 * IncrementGameCount adds to the count in memory and not to the stored one.
 */
#include "Core/Service/Session/SessionService.h"

#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

SessionService::SessionService(std::shared_ptr<IPrefs> prefs, std::shared_ptr<UserModel> userModel) :
    _prefs(std::move(prefs)), _userModel(std::move(userModel))
{}

SessionService::SessionService(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    SessionService(locator.Get<IPrefs>(), locator.Get<UserModel>())
{}

void SessionService::SetLobbyState(LobbyState state)
{
    _currentLobby = state;
    _onLobbyStateChange.RaiseGuarded(state);
}

// The user id is read at each call, so the keys follow whoever is signed in: id 42 gives
// 42_PlayedGameCountInTodayKey.
std::string SessionService::KeyFor(std::string_view format) const
{
    return Format(format, _userModel ? _userModel->UserId : std::nullopt);
}

std::int64_t SessionService::GetFirstPlayedGameTimeOnToday() const
{
    return _prefs->GetLong(KeyFor(FirstPlayedGameTimeKey), 0);
}

void SessionService::CloseDay()
{
    _prefs->DeleteKey(KeyFor(PlayedGameCountKey));
    _prefs->DeleteKey(KeyFor(FirstPlayedGameTimeKey));
}

void SessionService::IncrementGameCount()
{
    const DateTime now = DateTime::Now();
    const std::int64_t stored = GetFirstPlayedGameTimeOnToday();
    DateTime dayStart = now;
    // With no open day this game opens one, and dayStart stays equal to now, so the length check
    // below cannot close it again.
    if (stored == 0)
        _prefs->SetLong(KeyFor(FirstPlayedGameTimeKey), now.ToUnixSeconds());
    else
        dayStart = DateTime::FromUnixSeconds(stored).ToLocalTime();

    std::int32_t count = _playedGameCountInToday + 1;
    if (now - dayStart >= DayLength) {
        // The day closes here and the next game opens the new one.
        CloseDay();
        // Suppose 7 games are counted and the next starts 25 hours after the day began. Both keys
        // are deleted, then the call below stores a count of 1. The following game finds no start,
        // stores its own and brings the count to 2.
        count = 1;
    }
    ++_gameCountInSession;
    SetPlayedGameCountInToday(count);
}

void SessionService::FetchPlayedGameCount()
{
    _playedGameCountInToday = _prefs->GetInt(KeyFor(PlayedGameCountKey), 0);
    const std::int64_t stored = GetFirstPlayedGameTimeOnToday();
    const DateTime now = DateTime::Now();
    // Without a stored start the elapsed time is zero, so the loaded count stands. Exactly 24
    // hours already ends the day.
    const DateTime dayStart = stored == 0 ? now : DateTime::FromUnixSeconds(stored).ToLocalTime();
    if (now - dayStart >= DayLength) {
        _playedGameCountInToday = 0;
        CloseDay();
    }
}

void SessionService::SetPlayedGameCountInToday(std::int32_t count)
{
    _playedGameCountInToday = count;
    _prefs->SetInt(KeyFor(PlayedGameCountKey), count);
}

} // namespace Quadrel::Core
