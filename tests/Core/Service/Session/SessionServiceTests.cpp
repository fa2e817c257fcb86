/*
 * Checks how SessionService counts games per day and per session and how it announces lobby
 * changes. IncrementGameCount writes the day's count and the time of its first game to the
 * preferences under keys that hold the user id, and FetchPlayedGameCount reads them back or clears
 * them once 24 hours have passed. The tests move time by hand, and a second service on the same
 * preferences stands for a restart.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Session/SessionService.h"
#include "Runtime/Format.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class SessionServiceTest : public LoopTest
{
protected:
    SessionServiceTest() { _user->UserId = "42"; }

    // Looks up the keys of user 42 whatever the current user id is.
    bool Stored(std::string_view key) const { return _prefs->HasKey(Format(key, "42")); }

    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<SessionService> _session = New<SessionService>(_prefs, _user);
};

TEST_F(SessionServiceTest, FirstGameOpensTheDay)
{
    _session->IncrementGameCount();
    EXPECT_EQ(_session->PlayedGameCountInToday(), 1);
    EXPECT_EQ(_session->GameCountInSession(), 1);
    EXPECT_EQ(_session->GetFirstPlayedGameTimeOnToday(), _clock->UtcNow().ToUnixSeconds());
    EXPECT_EQ(_prefs->GetInt("42_PlayedGameCountInTodayKey", 0), 1);
}

TEST_F(SessionServiceTest, DayRunsTwentyFourHoursFromItsFirstGame)
{
    _session->IncrementGameCount();
    _clock->Advance(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59));
    _session->IncrementGameCount();
    EXPECT_EQ(_session->PlayedGameCountInToday(), 2);
    // This makes exactly 24 hours since the first game. The limit itself belongs to the new day,
    // so the count restarts at 1 instead of reaching 3.
    _clock->Advance(TimeSpan::FromMinutes(1));
    _session->IncrementGameCount();
    EXPECT_EQ(_session->PlayedGameCountInToday(), 1);
    EXPECT_FALSE(Stored(SessionService::FirstPlayedGameTimeKey)) << "the next game opens the new day";
    EXPECT_EQ(_session->GameCountInSession(), 3);
    // The game that closed the old day left no start time behind. This one stores it, and the new
    // day's 24 hours run from here.
    _session->IncrementGameCount();
    EXPECT_EQ(_session->PlayedGameCountInToday(), 2);
    EXPECT_TRUE(Stored(SessionService::FirstPlayedGameTimeKey));
}

TEST_F(SessionServiceTest, FetchLoadsTheCountOrClosesAnExpiredDay)
{
    _session->IncrementGameCount();
    _session->IncrementGameCount();
    const auto restarted = New<SessionService>(_prefs, _user);
    _clock->Advance(TimeSpan::FromHours(2));
    restarted->FetchPlayedGameCount();
    EXPECT_EQ(restarted->PlayedGameCountInToday(), 2);
    // 2 + 23 = 25 hours after the first game, so fetching removes both stored values and reports
    // 0.
    _clock->Advance(TimeSpan::FromHours(23));
    restarted->FetchPlayedGameCount();
    EXPECT_EQ(restarted->PlayedGameCountInToday(), 0);
    EXPECT_FALSE(Stored(SessionService::PlayedGameCountKey));
    EXPECT_FALSE(Stored(SessionService::FirstPlayedGameTimeKey));
}

TEST_F(SessionServiceTest, EveryAccountKeepsItsOwnDay)
{
    _session->IncrementGameCount();
    _session->IncrementGameCount();
    // The id is changed on the shared user model, and the service must use the new one at its next
    // call. User 7 finds no stored games, and the two games of user 42 are still there on the way
    // back.
    _user->UserId = "7";
    _session->FetchPlayedGameCount();
    EXPECT_EQ(_session->PlayedGameCountInToday(), 0);
    _user->UserId = "42";
    _session->FetchPlayedGameCount();
    EXPECT_EQ(_session->PlayedGameCountInToday(), 2);
}

TEST_F(SessionServiceTest, LobbyIsStoredBeforeItsEvent)
{
    std::vector<LobbyState> heard;
    _session->OnLobbyStateChange().AddForEventLifetime([&](LobbyState state) {
        // A listener that reads CurrentLobby during the event must already get the new state, so
        // the value has to be set before the event is raised.
        EXPECT_EQ(_session->CurrentLobby(), state);
        heard.push_back(state);
    });
    _session->SetLobbyState(LobbyState::Vured);
    EXPECT_EQ(heard, std::vector<LobbyState>{LobbyState::Vured});
}

} // namespace
