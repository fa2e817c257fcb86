#pragma once

#include "Runtime/IClock.h"
#include "sandbox/GameServer/Play/Bot.h"
#include "sandbox/GameServer/Play/Table.h"

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace Sandbox {

/// A room of the lobby: a range of stakes and who may enter.
struct Room
{
    int Id = 0;
    std::string Name;
    int Priority = 0;
    std::int64_t MinCost = 0;
    std::int64_t MaxCost = 0;
    std::int64_t MinChips = 0;
    /// -1: no upper limit.
    std::int64_t MaxChips = -1;
    int MinLevel = 1;
    int MaxLevel = 100;
    int Commission = 10;
    std::vector<std::int64_t> BetSplit;
    bool Vip = false;
    /// A room of the main screen's special card, where tables may have fewer seats: play now never picks it.
    bool Special = false;
};

/// The rooms and every table in them, public and private, and the bots that fill them.
class Lobby
{
public:
    Lobby(const Pace& pace, const Runtime::IClock& clock, std::mt19937_64& random);

    const std::vector<Room>& Rooms() const { return _rooms; }
    const Room* FindRoom(int id) const;
    /// Whether a player of these chips and level may enter the room: the chips and the level both within its limits.
    static bool MayEnter(const Room& room, std::int64_t chips, int level);
    /// The room whose stakes suit a player best: the richest one that the player may enter and whose lowest stake
    /// the chips pay fifty times; the first room when none is.
    const Room& RoomFor(std::int64_t chips, int level) const;
    /// The room JSON of sign-in and the room list, with "canJoin" for this player.
    Json RoomJson(const Room& room, std::int64_t chips, int level) const;
    int UsersIn(int roomId) const;

    Table* FindTable(int id);
    std::vector<Table*> TablesIn(int roomId);
    std::vector<Table*> AllTables();
    /// A public table of the room with a free seat, or a new one with bots in the other seats.
    Table& TableToPlay(const Room& room, int seats);
    Table& CreateTable(const Room& room, std::string name, std::int64_t stake, int seats, bool isPrivate, bool vured);
    std::shared_ptr<Bot> MakeBot(std::int64_t chips);

    /// Runs the tables and lets go of the ones that nobody sits or watches at any more.
    void Tick();

    /// Raised for every new table, so that the server can follow who leaves it.
    Runtime::Event<Table&> OnTableCreated;

private:
    const Pace& _pace;
    const Runtime::IClock& _clock;
    std::mt19937_64& _random;
    std::vector<Room> _rooms;
    std::map<int, std::unique_ptr<Table>> _tables;
    int _nextTableId = 1;
    std::int64_t _nextBotUid = -1;
};

} // namespace Sandbox
