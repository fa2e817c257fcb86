#pragma once

#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

class GameServer;

/// What a test can make the server do besides playing fair: refuse a request, hold back or lose replies, hang up,
/// say anything, and tell what it was sent.
class ServerControl
{
public:
    struct Received
    {
        std::int64_t Uid = 0;
        int Command = 0;
        std::string Text;
    };

    static constexpr std::size_t MostLogged = 10'000;

    explicit ServerControl(GameServer& server) : _server(server) {}

    /// The next `times` requests with this id, from anyone, get a reply with `resultCode` and are not carried out.
    void Refuse(int command, int resultCode, int times = 1);
    /// Whether a refusal of that id waits for its request still; `StopRefusing` takes it back.
    bool IsRefusing(int command) const { return _refusals.contains(command); }
    void StopRefusing(int command) { _refusals.erase(command); }
    /// The next `times` messages with this id that the server sends are lost.
    void Drop(int command, int times = 1);
    bool IsDropping(int command) const { return _drops.contains(command); }
    void StopDropping(int command) { _drops.erase(command); }
    /// Messages with this id leave `delay` late, until `ClearDelay`.
    void Delay(int command, Runtime::TimeSpan delay);
    void ClearDelay(int command);
    /// Hangs up on the user, as a network failure would.
    void Cut(std::int64_t uid);
    /// Sends the text as it stands, zero byte added: any message, malformed ones included.
    void Push(std::int64_t uid, const std::string& text);
    /// Ends the hand at the user's table at once, finished by whoever's turn it is, as the protocol tells the winner:
    /// `Win` on the user's own turn, `Lose` on another player's. False when the turn is not such, or the user sits
    /// at no hand in play.
    bool Win(std::int64_t uid);
    bool Lose(std::int64_t uid);
    /// The same at the table of that id, whoever sits there; false when it has no hand in play.
    bool Finish(int tableId);
    /// A bot comes to the user's table and takes its first free seat, as a friend who joins a private table does.
    /// False when the user is at no table or no seat is free.
    bool BringBot(std::int64_t uid);
    /// A public table at that stake in the room whose list the user looks at, where `bots` bots play on without
    /// people; its id, or 0 when the user is in no room.
    int OpenTableOfBots(std::int64_t uid, int bots, std::int64_t stake);

    /// The requests so far, signed-in or not (uid 0), in arrival order; a long run keeps the latest `MostLogged`.
    const std::deque<Received>& Log() const { return _received; }
    std::vector<Received> ReceivedWith(int command) const;

    // Used by the server.
    void Record(std::int64_t uid, int command, const std::string& text);
    std::optional<int> TakeRefusal(int command);
    bool TakeDrop(int command);
    Runtime::TimeSpan DelayOf(int command) const;

private:
    struct Refusal
    {
        int ResultCode = 0;
        int Times = 0;
    };

    GameServer& _server;
    std::deque<Received> _received;
    std::map<int, Refusal> _refusals;
    std::map<int, int> _drops;
    std::map<int, Runtime::TimeSpan> _delays;
};

} // namespace Sandbox
