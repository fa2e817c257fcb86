/*
 * Ties the keys of the sign-in reply to the fields of its structs. AuthenticateResponse maps the
 * top level, and its nested records, such as the status, the legal state and the roster, map their
 * own keys through their own MapJson. Many keys differ from the field they fill, so a field can be
 * renamed freely, but a changed key no longer matches the server's text. Chips in the roster stay
 * raw JSON until ChipsAmount converts them.
 */
#include "Core/Remote/Game/Response/AuthenticateResponse.h"

#include "Platform/Json/Json.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

void StatusData::MapJson(Platform::JsonFields& json)
{
    json("tickets", Ticket);
    json("chips", Chip);
    json("status", StatusCode);
    json("createDate", CreateDate);
    json("gameCount", GameCount);
}

void LegalData::MapJson(Platform::JsonFields& json)
{
    json("type", Type);
    json("tosLink", TosLink);
    json("ppLink", PpLink);
    json("helpLink", HelpLink);
    json("tosUpdated", TosUpdated);
    json("ppUpdated", PpUpdated);
}

void GiftsData::MapJson(Platform::JsonFields& json)
{
    json("catId", Category);
    json("id", Id);
    json("price", Price);
    // The wire's name is the image name, not a title to show.
    json("name", Image);
}

void VedozoSummary::MapJson(Platform::JsonFields& json)
{
    json("active", IsActive);
    json("remaining", Remaining);
}

void VuredTables::MapJson(Platform::JsonFields& json)
{
    json("id", Id);
    json("bet", Bet);
    json("maxEntry", MaxEntry);
    json("minEntry", MinEntry);
}

// Accepts both text and number, so "1500" and 1500 both give 1500. Text that does not parse gives
// 0, as does a null, a missing value or another JSON type.
std::int64_t FriendResponseEntry::ChipsAmount() const
{
    if (Chips.IsString())
        return Runtime::ParseInt64(Chips.AsString()).value_or(0);
    if (Chips.IsNumber()) {
        // A number that cannot be converted to a 64-bit integer throws; the exception is swallowed
        // so that one bad friend entry counts as 0 chips and does not stop the caller.
        try {
            return Platform::FromJsonValue<std::int64_t>(Chips);
        } catch (const Platform::JsonException&) {
        }
    }
    return 0;
}

void FriendResponseEntry::MapJson(Platform::JsonFields& json)
{
    json("uid", Uid);
    // Kept as a raw value, so the mapping does not depend on whether the server wrote text or a
    // number.
    json("chips", Chips);
    json("fType", FType);
    json("level", Level);
    json("name", Name);
    json("lastSeen", LastSeen);
    json("lastSeenTime", LastSeenTime);
    json("status", Status);
}

void FriendResponseEntryContainer::MapJson(Platform::JsonFields& json)
{
    json("online", Online);
    json("offline", Offline);
}

void AuthenticateResponse::MapJson(Platform::JsonFields& json)
{
    // The base maps the fields shared by replies; without this call they would not be read.
    IResponse::MapJson(json);
    json("name", Username);
    json("userBoughtChips", UserBoughtChips);
    json("status", Status);
    json("experience", Experience);
    json("permanentGift", PermanentGiftId);
    json("lb_reward", LeaderboardReward);
    json("treasure_crown", HasVedozoCrown);
    json("suspendTillTimestamp", SuspendTillTimestamp);
    json("till", TillDate);
    json("userCount", UserCount);
    json("rooms", Rooms);
    json("extraRooms", ExtraRooms);
    json("roomId", RoomId);
    json("legal", Legal);
    // One object with an online and an offline map, not a flat list of friends.
    json("roster", FriendResponseEntryList);
    json("gifts", Gifts);
    json("treasureTour", TreasureTour);
    json("durationState", DurationState);
    json("commission", Commission);
    json("multiplier", Multiplier);
    json("tableDataList", ZadeviTables);
    json("zadevi_current_end", ZadeviCurrentEnd);
    json("zadevi_upcoming_start", ZadeviUpcomingStart);
    json("zadevi_upcoming_end", ZadeviUpcomingEnd);
    // The timed mode's keys mix the vured and zadevi prefixes, while the fields use Zadevi
    // throughout; each key has to stay as the wire spells it.
    json("vured_table_id", ZadeviTableId);
    json("vured_time_period_id", ZadeviTimePeriodId);
    json("active_zadevi_tiles", ActiveZadeviTiles);
    json("gameId", GameId);
    json("gameType", GameType);
    json("tableId", TableId);
    json("maxPlayerCount", MaxPlayerCount);
    // The wire says jackpot where the field says safe; the three jackpot keys further down keep
    // the word in their fields.
    json("minPlayerCountForJackpot", MinPlayerCountForSafe);
    json("pos", Pos);
    json("ownerPos", OwnerPos);
    json("turnPos", TurnPos);
    json("timeLeft", TimeLeft);
    json("pileCount", PileCount);
    json("gameCost", GameCost);
    json("chipsForTARVO", SafeChip);
    json("maxJackpot", MaxJackpot);
    json("requiredGameForJackpot", RequiredGameForJackpot);
    json("gameCountForJackpot", GameCountForJackpot);
    json("gosterge", Gosterge);
    json("hand", TileIds);
    // A list of lists: one inner list of tile ids for each pile.
    json("piles", Piles);
    json("gameActive", IsGameActive);
    json("double", Double);
    json("players", Players);
    json("spectators", Spectators);
}

} // namespace Quadrel::Core
