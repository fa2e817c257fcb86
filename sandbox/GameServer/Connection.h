#pragma once

#include "sandbox/GameServer/Wire.h"

#include "Runtime/TimeSpan.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

class GameServer;
class Human;
class IClientLink;
class Table;

/// One client connection: it signs in with a token the web API issued, and then carries the user's requests to the
/// lobby, the tables and the social side, and the server's messages back.
class Connection final : public std::enable_shared_from_this<Connection>
{
public:
    /// The room whose lobby the user is in; 0 outside every room.
    int RoomId() const { return _roomId; }
    Connection(GameServer& server, std::shared_ptr<IClientLink> link);

    void Handle(const std::string& text);
    /// Sends a message, unless the test's controls drop or delay it.
    void Send(const Json& message);
    /// Sends text as it stands, controls aside.
    void SendRaw(const std::string& text);
    /// Sends what the delay controls have held back long enough.
    void Flush();

    std::int64_t Uid() const { return _uid; }
    bool IsSignedIn() const { return _uid != 0; }
    const std::shared_ptr<IClientLink>& Link() const { return _link; }

private:
    void Dispatch(int command, const Json& request);

    // Sign-in and the lobby.
    void Authenticate(const Json& request);
    Json SignInReply();
    void SendRooms();
    /// The operator notices of the options, once per connection.
    void SendOperatorNotices();
    void SendRoomCards();
    void JoinRoom(const Json& request);
    void SendRoomTables(const Json& request);
    void LeaveRoom();
    void QuickPlay();
    /// Quick play after a rewarded advertisement, while entries of the day are left.
    void WatchAndPlay();
    int WatchAndPlaysLeft() const;
    /// The day (since 1970, UTC) of the server's clock.
    std::int64_t Today() const;
    void JoinTable(const Json& request);
    void CreateTable(const Json& request);
    void Sit(const Json& request);
    void ReturnToRoom();
    void SeatAt(Table& table, bool asPlayer);
    void SendChips();
    Table* MyTable();

    // Friends, profiles, rankings, the timed mode and the chest.
    /// The user's friends, online and offline, as sign-in and the friend list carry them.
    Json Roster();
    /// The "legal" field of the sign-in: what changed and is not accepted yet.
    Json LegalState();
    void AcceptLegal(const Json& request);
    void SendFriends();
    void AddFriend(const Json& request);
    void AnswerFriend(const Json& request);
    void RemoveFriend(const Json& request);
    void SendProfile(const Json& request);
    void SendLeaderboard(int command);
    void SendWeekly(int command);
    void SendUsersInRoom(int command, const Json& request);
    void InviteToTable(const Json& request);
    void JoinFriend(std::int64_t friendUid);
    void SendGift(const Json& request);
    void EnterVured();
    void VuredPlayNow(const Json& request);
    void LeaveVured();

    // The ladder tournament: one race, the user's run in it, its games against a bot and its offers.
    /// The run as every tournament message carries it.
    Json RaceUser();
    /// "treasureTour" of the sign-in reply.
    Json RaceSummary() const;
    void HandleRace(int command, const Json& request);
    void EnterRace();
    void StartRace(const Json& request);
    void MatchRace();
    void FinishMatch();
    void BuyRaceOption(const Json& request);
    void CancelRaceOptions(const Json& request);
    void RetryRace(const Json& request);
    void ClaimMiniPrize(const Json& request);
    void ClaimFinalPrize();
    void SendRaceState(int command);
    /// Takes a price from the balance of that currency; false when it does not cover it.
    bool Pay(const std::string& currency, std::int64_t chips, std::int64_t tickets);
    /// The race game's opponent as its end reports it.
    struct RaceOpponent
    {
        std::string Name;
        std::int64_t TotalExperience = 0;
    };
    void OnRaceGameEnd(std::optional<std::int64_t> winnerUid, int lastThrown, const std::vector<std::vector<int>>& sets,
                       const RaceOpponent& opponent);

    GameServer& _server;
    std::shared_ptr<IClientLink> _link;
    std::shared_ptr<Human> _human;
    std::int64_t _uid = 0;
    /// When the match-making of this connection ends, while one is pending.
    std::optional<Runtime::TimeSpan> _matchDue;
    int _roomId = 0;
    bool _noticesSent = false;
    std::vector<std::pair<Runtime::TimeSpan, std::string>> _held;
};

} // namespace Sandbox
