/*
 * Holds the fixed list of rooms and owns the tables opened in them, choosing a room by a player's
 * chips and level and a table by its free seats. New tables go through CreateTable, which stores
 * the table and then raises OnTableCreated for the server to subscribe to it. Tick advances the
 * tables and afterwards destroys the deserted ones, so table pointers handed out here should not
 * be kept across a Tick; keep the id and look it up again.
 */
#include "Lobby.h"

#include "Runtime/IClock.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Sandbox {
namespace {

constexpr std::array<std::string_view, 16> BotNames = {"Ada",   "Bora",  "Cemre", "Deniz", "Ece",  "Ferit",
                                                       "Gül",   "Harun", "Irmak", "Kaan",  "Lale", "Mert",
                                                       "Nehir", "Oya",   "Pelin", "Rüzgar"};
/// Quick play picks the richest room whose lowest stake the player can pay fifty times.
constexpr std::int64_t HandsToAfford = 50;

} // namespace

Lobby::Lobby(const Pace& pace, const Runtime::IClock& clock, std::mt19937_64& random) :
    _pace(pace), _clock(clock), _random(random)
{
    // The order matters to RoomFor: it keeps the last room that fits, so the ordinary rooms must
    // stand from the lowest stakes to the highest. The first room is its fallback and should stay
    // open to everyone.
    _rooms = {
        Room{.Id = 1, .Name = "Novice", .Priority = 1, .MinCost = 100, .MaxCost = 1'000, .BetSplit = {500}},
        Room{.Id = 2,
             .Name = "Amateur",
             .Priority = 2,
             .MinCost = 1'000,
             .MaxCost = 10'000,
             .MinChips = 10'000,
             .BetSplit = {2'500, 5'000}},
        Room{.Id = 3,
             .Name = "Pro",
             .Priority = 3,
             .MinCost = 10'000,
             .MaxCost = 100'000,
             .MinChips = 100'000,
             .MinLevel = 5,
             .BetSplit = {25'000, 50'000}},
        Room{.Id = 4,
             .Name = "Master",
             .Priority = 4,
             .MinCost = 100'000,
             .MaxCost = 1'000'000,
             .MinChips = 1'000'000,
             .MinLevel = 10,
             .BetSplit = {250'000, 500'000},
             .Vip = true},
        // The id that the client knows as its two-to-four-seat room.
        Room{.Id = 13,
             .Name = "Plus",
             .Priority = 5,
             .MinCost = 500,
             .MaxCost = 5'000,
             .BetSplit = {1'000},
             .Special = true},
    };
}

const Room* Lobby::FindRoom(int id) const
{
    // The pointer stays good for the lobby's lifetime, as _rooms is not changed after
    // construction.
    const auto found = std::ranges::find(_rooms, id, &Room::Id);
    return found == _rooms.end() ? nullptr : &*found;
}

bool Lobby::MayEnter(const Room& room, std::int64_t chips, int level)
{
    // The limits are inclusive: 100'000 chips at level 5 just open the Pro room, and at level 4
    // they do not.
    return chips >= room.MinChips && (room.MaxChips < 0 || chips <= room.MaxChips) && level >= room.MinLevel &&
           level <= room.MaxLevel;
}

const Room& Lobby::RoomFor(std::int64_t chips, int level) const
{
    const Room* best = &_rooms.front();
    // With 600'000 chips at level 5, Novice (5'000 needed), Amateur (50'000) and Pro (500'000) fit
    // in turn and Pro is kept, while Master would need 5'000'000. At level 4 Pro is refused and
    // Amateur remains. With 3'000 chips nothing fits and the first room stands.
    for (const Room& room : _rooms)
        if (!room.Special && chips >= room.MinCost * HandsToAfford && MayEnter(room, chips, level))
            best = &room;
    return *best;
}

Json Lobby::RoomJson(const Room& room, std::int64_t chips, int level) const
{
    const bool canJoin = MayEnter(room, chips, level);
    return Json{{"id", room.Id},
                {"name", room.Name},
                {"priority", room.Priority},
                {"users", UsersIn(room.Id)},
                {"vip", room.Vip},
                {"minLevel", room.MinLevel},
                {"maxLevel", room.MaxLevel},
                {"minBoughtChips", 0},
                // Entry takes both the level and the chips, and the client words the lock so.
                {"level_and_payment_rule_is_and", true},
                {"canJoin", canJoin},
                {"minchips", room.MinChips},
                {"maxchips", room.MaxChips},
                {"mincost", room.MinCost},
                {"maxcost", room.MaxCost},
                {"commission", room.Commission},
                {"betSplit", room.BetSplit}};
}

int Lobby::UsersIn(int roomId) const
{
    int users = 0;
    // Private and Vured tables count here too, although TablesIn leaves the Vured ones out.
    for (const auto& [id, table] : _tables)
        if (table->Settings().RoomId == roomId)
            users += table->HumanCount();
    return users;
}

Table* Lobby::FindTable(int id)
{
    const auto found = _tables.find(id);
    return found == _tables.end() ? nullptr : found->second.get();
}

std::vector<Table*> Lobby::TablesIn(int roomId)
{
    std::vector<Table*> tables;
    for (const auto& [id, table] : _tables)
        if (table->Settings().RoomId == roomId && !table->Settings().Vured)
            tables.push_back(table.get());
    return tables;
}

std::vector<Table*> Lobby::AllTables()
{
    std::vector<Table*> tables;
    for (const auto& [id, table] : _tables)
        tables.push_back(table.get());
    return tables;
}

Table& Lobby::TableToPlay(const Room& room, int seats)
{
    // Joins only between hands, and only a table with exactly the seats asked for. One without
    // people is passed over, even if it has room.
    for (Table* table : TablesIn(room.Id))
        if (!table->Settings().Private && table->Settings().Seats == seats && !table->IsPlaying() &&
            table->SeatedCount() < seats && table->HumanCount() > 0)
            return *table;
    // The name reads _nextTableId before CreateTable advances it, so the number in the name is the
    // new table's id.
    Table& table = CreateTable(room, room.Name + " " + std::to_string(_nextTableId), room.MinCost, seats, false, false);
    return table;
}

Table& Lobby::CreateTable(const Room& room, std::string name, std::int64_t stake, int seats, bool isPrivate, bool vured)
{
    const int id = _nextTableId++;
    // The table gets the lobby's pace, clock and random generator, and a callback that captures
    // this, so it must not outlive the lobby.
    auto table = std::make_unique<Table>(TableSettings{.Id = id,
                                                       .RoomId = room.Id,
                                                       .Name = std::move(name),
                                                       .Stake = stake,
                                                       .Seats = seats,
                                                       .Commission = room.Commission,
                                                       .Private = isPrivate,
                                                       .Vured = vured},
                                         _pace, _clock, _random, [this](std::int64_t chips) { return MakeBot(chips); });
    // Taken before the pointer is moved into the map; the move leaves the table itself where it
    // is.
    Table& created = *table;
    _tables.emplace(id, std::move(table));
    // Raised once the table is in the map, so a handler can already find it by id.
    OnTableCreated.Raise(created);
    return created;
}

std::shared_ptr<Bot> Lobby::MakeBot(std::int64_t chips)
{
    const std::int64_t uid = _nextBotUid--;
    // Bot uids run -1, -2, -3 and so on, which -uid - 1 turns into 0, 1, 2. Uid -1 is Ada, -16 is
    // Rüzgar, and -17 wraps round to Ada, so names repeat while uids do not.
    const std::string_view name = BotNames[static_cast<std::size_t>(-uid - 1) % BotNames.size()];
    return std::make_shared<Bot>(uid, std::string(name), chips);
}

void Lobby::Tick()
{
    // Works on a list taken beforehand, so a table created during a tick gets its first one next
    // time.
    for (Table* table : AllTables())
        table->Tick();
    // Removal waits until the loop is done with its raw pointers. A new table needs a person by
    // the end of the next Tick, or it goes as well, unless its settings let it play without
    // people.
    std::erase_if(_tables, [](const auto& entry) {
        return entry.second->HumanCount() == 0 && !entry.second->Settings().PlaysWithoutPeople;
    });
}

} // namespace Sandbox
