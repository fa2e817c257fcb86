/*
 * Splits the sign-in reply into its parts and hands each to the model or service that keeps it. A
 * refused reply, or one without account status or level, ends early in AuthFailed; otherwise the
 * Apply steps run one after another and AuthSuccess closes the sequence. The steps share no state
 * of their own: they meet in the services found through the locator, so a later step can read what
 * an earlier one stored, as the table step does with the rooms. The user and table models are
 * required, while a step whose optional service is absent skips that part.
 */
#include "Core/Remote/Game/Response/AuthenticateResponseCommand.h"
#include "Core/Remote/Game/Response/TileIdChecks.h"

#include "Core/Model/BuildInfo.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Game/Response/DurationBonusResponseCommand.h"
#include "Core/Remote/Game/Response/FriendRoster.h"
#include "Core/Remote/Game/Response/VuredReplies.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/TimeBonus/ITimeBonusManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/Service/Vured/IVuredTimeManager.h"
#include "Core/Utils/Constants.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

namespace {

// A gift without an image gets an empty image name, since the profile's gift has no optional field
// for it.
Gift ToProfileGift(const GiftsData& data)
{
    Gift gift;
    gift.Id = data.Id;
    gift.ImageName = data.Image.value_or("");
    gift.Price = data.Price;
    return gift;
}

// Keeps the order of the input, which matters because the list also carries the gift order.
std::vector<Gift> ToProfileGifts(const std::vector<GiftsData>& list)
{
    std::vector<Gift> gifts;
    for (const GiftsData& data : list)
        gifts.push_back(ToProfileGift(data));
    return gifts;
}

} // namespace

void AuthenticateResponseCommand::ExecuteCommand(AuthenticateResponse& reply)
{
    const auto user = RequireService<UserModel>(_locator, "the user model");
    if (reply.ErrorCode != ResultCode::Ok) {
        // The ban details are stored before the failure is announced, so they are already in place
        // for whatever reacts to AuthFailed.
        ApplyBan(reply);
        user->AuthFailed(reply.ErrorCode);
        return;
    }
    // Without the account or its level there is no user to sign in; the sign-in must still hear the outcome.
    if (!reply.Status || !reply.Experience) {
        Logger::Error("[AuthenticateResponseCommand]::ExecuteCommand the reply has no account status or level");
        user->AuthFailed(ResultCode::Unreadable);
        return;
    }
    // Rooms go first because ApplyTable looks up reply.RoomId in the list stored here. Run the
    // other way round, a restored table would search the list from before this reply.
    ApplyRooms(reply);
    ApplyLegal(reply);
    ApplyTable(reply);
    ApplyFriends(reply);
    ApplyVured(reply);
    ApplyGifts(reply);
    // Dereferences Status and Experience without a test of its own, so it must stay behind the
    // check above.
    ApplyUser(reply);
    ApplyTournament(reply);
    // A reply without the chest's state leaves the chest as it was.
    if (const auto timeBonus = OptionalService<ITimeBonusManager>(_locator); timeBonus && reply.DurationState)
        ApplyTimeBonusState(*timeBonus, *reply.DurationState);
    // Announced last, when the rooms, table, friends, gifts and user data of this reply have all
    // been applied.
    user->AuthSuccess();
}

void AuthenticateResponseCommand::ApplyBan(const AuthenticateResponse& reply) const
{
    // The account status decides whether there is a ban to record, not the error code: status 79
    // returns here, 80 and above are stored. The error code only sets the flag for a DSA ban.
    if (!reply.Status || reply.Status->StatusCode < BannedStatus)
        return;
    if (const auto ban = OptionalService<UserBannedData>(_locator))
        ban->SetBan(reply.Status->StatusCode, reply.SuspendTillTimestamp, reply.ErrorCode == ResultCode::DsaBan);
}

void AuthenticateResponseCommand::ApplyRooms(const AuthenticateResponse& reply) const
{
    // A reply without Rooms keeps the rooms already known, and its ExtraRooms and user count are
    // then ignored as well.
    const auto rooms = OptionalService<IRoomsService>(_locator);
    if (!reply.Rooms || !rooms)
        return;
    RoomList list;
    for (const RoomData& room : *reply.Rooms)
        list.push_back(room.ToRoomModel(true));
    // Extra rooms are appended to the same list, because SetRooms is called once with everything:
    // three rooms and two extra ones give five, the extra ones at the end.
    if (reply.ExtraRooms) {
        for (const RoomData& room : *reply.ExtraRooms)
            list.push_back(room.ToRoomModel(true));
    }
    rooms->SetRooms(list);
    rooms->SetTotalCcu(reply.UserCount);
    // The pending room is set only while the lobby is in its default state. The lookup comes after
    // SetRooms so that it searches the new list.
    const auto session = OptionalService<ISessionService>(_locator);
    const auto current = OptionalService<CurrentRoomModel>(_locator);
    if (session && current && session->CurrentLobby() == LobbyState::Default)
        current->PendingRoom = rooms->GetRoomById(reply.RoomId);
}

void AuthenticateResponseCommand::ApplyLegal(const AuthenticateResponse& reply) const
{
    // Without a legal block the links and flags from before stay as they are.
    const auto legal = OptionalService<TosPpModel>(_locator);
    if (!reply.Legal || !legal)
        return;
    legal->HelpLink = reply.Legal->HelpLink;
    legal->PpLink = reply.Legal->PpLink;
    legal->TosLink = reply.Legal->TosLink;
    legal->TosUpdated = reply.Legal->TosUpdated;
    legal->PpUpdated = reply.Legal->PpUpdated;
    // Called after the links and update flags are assigned, so the status never goes in ahead of
    // the data that belongs to it.
    legal->SetLegalStatus(reply.Legal->Type.value_or(""));
}

void AuthenticateResponseCommand::ApplyTable(AuthenticateResponse& reply) const
{
    const auto game = RequireService<ActiveGameModel>(_locator, "the table model");
    // Without a running game the model is reset and the other table fields of the reply are not
    // read.
    if (reply.GameId == AuthenticateResponse::NoGame) {
        game->Reset();
        return;
    }
    // The ids are checked before the first write to the model, so a reply with a bad id cannot
    // leave the table half filled.
    RequireIndicatorId(reply.Gosterge, "gosterge");
    if (reply.TileIds)
        RequireTileIds(*reply.TileIds, "tiles");
    game->GameId = reply.GameId;
    game->MaxPlayerCount = reply.MaxPlayerCount;
    game->CurrentTableId = reply.TableId;
    game->SetTrump(reply.Gosterge);
    game->IsReconnect = true;
    game->GameCost = reply.GameCost;
    game->TileIds = reply.TileIds.value_or(std::vector<int>{});
    // One tile more than TilesPerPlayer means the player has drawn and not yet discarded. With
    // exactly TilesPerPlayer tiles, or with no tile list, the flag is false.
    game->AmIDraw = reply.TileIds && reply.TileIds->size() == ActiveGameModel::TilesPerPlayer + 1;
    // Missing piles clear the stacks; otherwise those of an earlier table would remain beside the
    // restored hand.
    if (reply.Piles)
        game->SetStackTileIds(*reply.Piles);
    else
        game->ClearStacks();
    game->TimeLeftTurnForReconnect = reply.TimeLeft;
    game->MyPosition = reply.Pos;
    game->PileCount = reply.PileCount;
    game->RoomId = reply.RoomId;
    game->IsGameActive = reply.IsGameActive;
    game->SetCurrentPlayingPosition(reply.TurnPos);
    // Ownership is derived by comparing seats: owner seat 2 and own seat 2 make the user the
    // owner, own seat 3 does not.
    game->AmITableOwner = reply.OwnerPos == reply.Pos;
    game->AmIGoingDouble = reply.Double;

    GamePotData& pot = game->GamePotData;
    pot.SetReward(reply.SafeChip);
    pot.MaxReward = reply.MaxJackpot;
    pot.PlayerHandCount = reply.GameCountForJackpot;
    pot.RequiredPlayerHandCount = reply.RequiredGameForJackpot;
    // Counts the seated players in the reply, while the limit comes from MaxPlayerCount; a missing
    // list counts as zero.
    pot.PlayerCount = reply.Players ? static_cast<int>(reply.Players->size()) : 0;
    pot.MaxPlayerCount = reply.MaxPlayerCount;
    pot.MinPlayerCountForSafe = reply.MinPlayerCountForSafe;

    // Only active tiles that the player holds are passed on. With tiles 5, 9 and 12 in hand and 9
    // and 30 active, the helper is called for 9 alone.
    if (reply.ActiveZadeviTiles && reply.TileIds) {
        if (const auto vuredTiles = OptionalService<VuredTileHelper>(_locator)) {
            for (const int tile : *reply.TileIds) {
                for (const int active : *reply.ActiveZadeviTiles) {
                    if (active == tile)
                        vuredTiles->UpdateReconnectActiveVuredTiles(tile);
                }
            }
        }
    }

    std::vector<TablePlayerPtr> players;
    // value_or returns a temporary, which the loop keeps alive because it is the range expression
    // itself. A missing list gives no iterations, so InitPlayers below still runs with an empty
    // list and replaces the earlier players.
    for (const ReconnectUserData& player : reply.Players.value_or(std::vector<ReconnectUserData>{}))
        players.push_back(player.ConvertTo());
    std::vector<TablePlayerPtr> spectators;
    const auto pictures = OptionalService<IFacebookService>(_locator);
    for (const ReconnectUserData& spectator : reply.Spectators.value_or(std::vector<ReconnectUserData>{})) {
        TablePlayerPtr converted = spectator.ConvertTo();
        // Without the picture service a spectator keeps the image address that ConvertTo gave it.
        if (pictures)
            converted->PpImageUrl =
                pictures->GetProfilePictureUrl(converted->UserIdText(), SeatPictureSize, SeatPictureSize);
        spectators.push_back(std::move(converted));
    }
    game->InitPlayers(players);
    game->InitSpectators(spectators);
    // The turn was set before anybody sat; set again, it also knows whose discard a draw takes.
    game->SetCurrentPlayingPosition(reply.TurnPos);

    // The type "A" is mapped to the default mode here, and other values go through ToGameMode, a
    // missing type as empty text.
    const ActiveGameModel::GameMode mode =
        reply.GameType == "A" ? ActiveGameModel::GameMode::Default : ToGameMode(reply.GameType.value_or(""));
    // Only the default mode takes its room from the rooms service. If the id is not in the list,
    // the current room keeps its earlier data.
    if (mode == ActiveGameModel::GameMode::Default) {
        const auto rooms = OptionalService<IRoomsService>(_locator);
        const auto current = OptionalService<CurrentRoomModel>(_locator);
        if (rooms && current) {
            if (const RoomModelPtr room = rooms->GetRoomById(reply.RoomId))
                current->FillRoomData(room.get());
        }
    }
    game->SetGameType(mode);
    // Asked after players and spectators are set, because the answer concerns this table. A
    // spectator keeps the source value it had.
    if (!game->AmISpectator())
        game->SourceValue = ReconnectSource;
}

void AuthenticateResponseCommand::ApplyFriends(const AuthenticateResponse& reply) const
{
    // A missing friend list changes nothing, whereas an empty list that is present replaces the
    // friends with none.
    const auto friends = OptionalService<IFriendsManager>(_locator);
    if (!reply.FriendResponseEntryList || !friends)
        return;
    const auto pictures = OptionalService<IFacebookService>(_locator);
    friends->SetFriends(ToFriendModels(*reply.FriendResponseEntryList, pictures.get()));
}

void AuthenticateResponseCommand::ApplyVured(const AuthenticateResponse& reply) const
{
    // The schedule and the commission are updated by every accepted reply, even one that lists no
    // tables.
    if (const auto schedule = OptionalService<IVuredTimeManager>(_locator))
        schedule->SetTimeData(reply.ZadeviCurrentEnd, reply.ZadeviUpcomingStart, reply.ZadeviUpcomingEnd);
    const auto vured = OptionalService<VuredModel>(_locator);
    if (vured)
        vured->SetCommission(reply.Commission);
    // Zero leaves the multiplier alone. The write comes after ApplyTable, which has by then reset
    // or filled the same model.
    if (reply.Multiplier != 0)
        RequireService<ActiveGameModel>(_locator, "the table model")->Multiplier = reply.Multiplier;
    if (!reply.ZadeviTables || reply.ZadeviTables->empty() || !vured)
        return;
    std::vector<VuredTableModel> tables = ToVuredTableModels(*reply.ZadeviTables);
    // The matching table is copied before the list is moved away below. With tables 4 and 7 and
    // table id 7, the second becomes current; without a match the current table stays.
    for (const VuredTableModel& table : tables) {
        if (table.Id == reply.ZadeviTableId)
            vured->CurrentTable = table;
    }
    vured->Id = std::to_string(reply.ZadeviTimePeriodId);
    vured->SetTablesData(std::move(tables));
    if (const auto vuredTiles = OptionalService<VuredTileHelper>(_locator))
        vuredTiles->SetIndicator(reply.Gosterge);
}

void AuthenticateResponseCommand::ApplyGifts(const AuthenticateResponse& reply) const
{
    const auto provider = OptionalService<IGiftInfoProvider>(_locator);
    const auto prefs = OptionalService<IPrefs>(_locator);
    // Gifts from the server win and refresh the stored copy. A missing or empty list falls back to
    // that copy instead of wiping it.
    if (reply.Gifts && !reply.Gifts->empty()) {
        if (provider)
            provider->UpdateGifts(ToProfileGifts(*reply.Gifts));
        Logger::Info("Gift list updated with data coming from server");
        if (prefs) {
            // Stores the server's form, GiftsData, because the fallback below parses that type and
            // converts it again. A change to its JSON fields also affects copies already on disk.
            prefs->SetString(Constants::PrefKeyGifts, Platform::ToJson(*reply.Gifts));
            Logger::Info("Gift order disk cache updated");
        }
        return;
    }
    Logger::Info("No data coming from server for ordering for gift list, using disk cache if exist");
    if (!provider || !prefs)
        return;
    // Stays unset when nothing is stored or the text cannot be parsed, and the provider is still
    // told so through the empty optional.
    std::optional<std::vector<Gift>> stored;
    if (const auto text = prefs->GetString(Constants::PrefKeyGifts, std::nullopt)) {
        // A damaged copy must not escape as an exception: the user step and AuthSuccess come later
        // and would be skipped.
        try {
            stored = ToProfileGifts(Platform::FromJson<std::vector<GiftsData>>(*text));
        } catch (const std::exception& e) {
            Logger::Warn("[AuthenticateResponseCommand]::ApplyGifts the stored gift order is unreadable: {0}",
                         e.what());
        }
    }
    provider->UpdateGifts(std::move(stored));
}

void AuthenticateResponseCommand::ApplyUser(const AuthenticateResponse& reply) const
{
    const auto user = RequireService<UserModel>(_locator, "the user model");
    const StatusData& status = *reply.Status;
    const ExperienceData& experience = *reply.Experience;
    user->Authenticate(reply.Username.value_or(""), reply.UserBoughtChips, status.StatusCode, experience.Exp,
                       status.Chip, experience.Level, experience.LevelName.value_or(""), experience.TotalExperience,
                       experience.Percentage, status.Ticket, reply.PermanentGiftId, status.GameCount, status.CreateDate,
                       experience.RequiredExperience);
    user->LeaderBoardReward = reply.LeaderboardReward;
    user->HasVedozoCrown = reply.HasVedozoCrown;
    // Tracking reads the user model, so it follows Authenticate.
    TrackSignIn();
}

void AuthenticateResponseCommand::ApplyTournament(const AuthenticateResponse& reply) const
{
    const auto vedozo = OptionalService<IVedozoService>(_locator);
    if (!vedozo)
        return;
    // Without tournament data the summary becomes inactive with -1 remaining, so one from an
    // earlier sign-in does not linger.
    if (reply.TreasureTour)
        vedozo->SetVedozoSummary(reply.TreasureTour->IsActive, reply.TreasureTour->Remaining);
    else
        vedozo->SetVedozoSummary(false, -1);
}

void AuthenticateResponseCommand::TrackSignIn() const
{
    const auto user = RequireService<UserModel>(_locator, "the user model");
    const std::string kind = user->IsFacebookUser() ? "facebook" : "guest";
    const std::string userId = user->UserId.value_or("");
    // Kind and id together identify a login, for example "guest:42". The same id under "facebook"
    // therefore counts as a different account.
    const std::string loginKey = kind + ":" + userId;
    // A restored connection sends no events, yet the login key below is still remembered for the
    // next comparison.
    if (user->Source != ReconnectSource) {
        if (const auto tracking = OptionalService<ITrackService>(_locator)) {
            const std::string genus = user->Genus();
            tracking->Track({.Counter = "click",
                             .Kingdom = "account_login",
                             .Class = kind,
                             .Family = user->Source,
                             .Genus = genus});
            // Needs an earlier login that differs: "guest:42" followed by "facebook:7" is
            // reported, a first sign-in or a repeated "guest:42" is not.
            if (user->PreviousLoginType && *user->PreviousLoginType != loginKey)
                tracking->Track({.Counter = "account_change",
                                 .Kingdom = *user->PreviousLoginType,
                                 .Phylum = loginKey,
                                 .Genus = genus});
            tracking->Track({.Counter = "app_open",
                             .Kingdom = kind,
                             .Phylum = BuildInfo::GameVersion().BuildVersion(),
                             .Class = userId,
                             .Genus = genus,
                             .Attribute = user->SessionId.value_or("")});
        }
    }
    // Written after the comparison above; earlier, the two keys would always be equal and no
    // account change would be reported.
    user->PreviousLoginType = loginKey;
}

} // namespace Quadrel::Core
