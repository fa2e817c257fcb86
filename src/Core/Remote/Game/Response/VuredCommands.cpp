/*
 * Applies the Vured replies: the lobby handlers write the shared VuredModel, and the end of a hand
 * writes the table model. Models are required services, while popups, tracking, session, level and
 * pictures are optional, which is why those pointers are tested before use. Entering fills the
 * model, play now and cancel switch its IsMatchmaking flag, and leaving resets it. At the end of a
 * hand the seats are updated first and GameEnd comes last, once chips, experience and multipliers
 * are in place.
 */
#include "Core/Remote/Game/Response/VuredCommands.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vured/IVuredPopupService.h"

#include <algorithm>
#include <limits>

namespace Quadrel::Core {

namespace {

// The refusals of the lobby's replies.
constexpr int EnterErrorFirst = 1;
// The end is inclusive: an enter reply with code 1 or 2 opens the enter popup, one with 3 does
// not.
constexpr int EnterErrorLast = 2;
constexpr int GenericErrorCode = 1;
constexpr int WindowEndedCode = 2;
constexpr int ClosedTableCode = 3;
constexpr int OutOfChipsCode = 4;

} // namespace

std::vector<VuredTableModel> ToVuredTableModels(const std::vector<VuredTables>& tables)
{
    std::vector<VuredTableModel> models;
    models.reserve(tables.size());
    for (const VuredTables& table : tables)
        models.push_back({.Id = table.Id, .Bet = table.Bet, .MaxEntry = table.MaxEntry, .MinEntry = table.MinEntry});
    return models;
}

VuredEnterResponseCommand::VuredEnterResponseCommand(const ServiceLocatorPtr& locator) :
    _vured(RequireService<VuredModel>(locator, "the Vured model")),
    _user(RequireService<UserModel>(locator, "the user model")), _popups(OptionalService<IVuredPopupService>(locator)),
    _tracking(OptionalService<ITrackService>(locator))
{}

void VuredEnterResponseCommand::ExecuteCommand(VuredEnterResponse& reply)
{
    if (reply.ErrorCode >= EnterErrorFirst && reply.ErrorCode <= EnterErrorLast) {
        if (_popups)
            _popups->ShowEnterErrorPopup(reply.ErrorCode);
        return;
    }
    // Codes outside the range above also arrive here; without tables the model keeps its old Id,
    // commission and tables.
    if (!reply.ZadeviTables || reply.ZadeviTables->empty())
        return;
    // Written before tracking, which sends this text as its Attribute.
    _vured->Id = std::to_string(reply.Id);
    _vured->SetCommission(reply.Commission);
    _vured->SetTablesData(ToVuredTableModels(*reply.ZadeviTables));
    if (_tracking) {
        _tracking->Track(
            {.Counter = "risky", .Kingdom = "join_click", .Genus = _user->Genus(), .Attribute = _vured->Id});
    }
}

VuredPlayNowResponseCommand::VuredPlayNowResponseCommand(const ServiceLocatorPtr& locator) :
    _vured(RequireService<VuredModel>(locator, "the Vured model")),
    _popups(OptionalService<IVuredPopupService>(locator))
{}

void VuredPlayNowResponseCommand::ExecuteCommand(VuredPlayNowResponse& reply)
{
    // Set before the switch, so each refusal, even a code without a case, also ends matchmaking.
    _vured->IsMatchmaking.SetValue(reply.ErrorCode == ServerError::Ok);
    switch (reply.ErrorCode) {
    case ServerError::Ok: Logger::Info("Vured Play Now Response Success"); return;
    // Logs, then falls through to share the generic popup with code 1.
    case OutOfChipsCode:
        Logger::Warn("[VuredPlayNowResponseCommand]:: Execute Command, Out Of Chips Error, we do not send request "
                     "without enough chips, so chip data sync is broken between client and backend.");
        [[fallthrough]];
    case GenericErrorCode:
        if (_popups)
            _popups->ShowGenericErrorPopup();
        return;
    case WindowEndedCode:
        if (_popups)
            _popups->ShowVuredEndInfoPopup();
        return;
    case ClosedTableCode:
        if (_popups)
            _popups->ShowClosedTablePopup();
        return;
    default: return;
    }
}

VuredCancelPlayNowResponseCommand::VuredCancelPlayNowResponseCommand(const ServiceLocatorPtr& locator) :
    _vured(RequireService<VuredModel>(locator, "the Vured model")),
    _popups(OptionalService<IVuredPopupService>(locator))
{}

void VuredCancelPlayNowResponseCommand::ExecuteCommand(VuredCancelPlayNowResponse& reply)
{
    // Cleared for every code, before the early return for a missing popup service.
    _vured->IsMatchmaking.SetValue(false);
    if (!_popups)
        return;
    if (reply.ErrorCode == GenericErrorCode)
        _popups->ShowGenericErrorPopup();
    else if (reply.ErrorCode == WindowEndedCode)
        _popups->ShowVuredEndInfoPopup();
}

VuredLeaveResponseCommand::VuredLeaveResponseCommand(const ServiceLocatorPtr& locator) :
    _vured(RequireService<VuredModel>(locator, "the Vured model")), _session(OptionalService<ISessionService>(locator))
{}

void VuredLeaveResponseCommand::ExecuteCommand(VuredLeaveResponse& /*reply*/)
{
    // Done without conditions; only the lobby state depends on a session service.
    _vured->Reset();
    if (_session)
        _session->SetLobbyBeforeGame(LobbyState::None);
}

VuredGameEndResponseCommand::VuredGameEndResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")), _session(OptionalService<ISessionService>(locator)),
    _level(OptionalService<ILevelService>(locator)), _pictures(OptionalService<IFacebookService>(locator))
{}

void VuredGameEndResponseCommand::ExecuteCommand(VuredGameEndResponse& reply)
{
    // The outcome is also kept on the reply; a failed one returns before any seat, session or
    // table is touched.
    reply.IsSuccess = reply.ErrorCode == ServerError::Ok;
    if (!reply.IsSuccess)
        return;
    if (_session)
        _session->SetLastPlayedMode(ActiveGameModel::GameMode::Vured);

    ActiveGameModel& game = *_game;
    // Walks a copy of the list, so the loop stays valid if the table's list changes meanwhile; the
    // entries are pointers, so writes still reach the same seats.
    for (const TablePlayerPtr& seat : std::vector(game.GetPlayers())) {
        const bool isUser = IsSameUser(_user->UserId, seat->UserId);
        if (_pictures)
            seat->PpImageUrl = _pictures->GetProfilePictureUrl(seat->UserIdText(), SeatPictureSize, SeatPictureSize);
        if (reply.VuredEndGameResultDataList) {
            for (const VuredGameEndResponse::ResultData& result : *reply.VuredEndGameResultDataList) {
                if (result.Uid != seat->UserId)
                    continue;
                // Chips cannot fall below zero, while ChipChange keeps the full figure: 500 chips
                // with a change of -800 end at 0, with ChipChange at -800.
                seat->Chips = std::max<std::int64_t>(SaturatingAdd(seat->Chips, result.ChipChange), 0);
                seat->ChipChange = result.ChipChange;
                if (isUser)
                    _user->SetChips(seat->Chips);
            }
        }
        if (reply.VuredEndGamePlayerList) {
            for (const VuredGameEndResponse::Player& player : *reply.VuredEndGamePlayerList) {
                // An entry without its level block has nothing to apply.
                if (player.Uid == seat->UserId && player.Experience)
                    ApplyExperience(*seat, *player.Experience, isUser);
            }
        }
    }

    // Null without a winner uid; isDouble is then false and GameEnd receives the null.
    const TablePlayerPtr winner =
        reply.WinnerUid ? game.GetPlayerFromUserId(std::to_string(*reply.WinnerUid)) : TablePlayerPtr();
    game.IsGameActive = false;
    game.IsReconnect = false;
    // Summed in 64 bits because an int sum could overflow, then clamped to the int range. The
    // parts are added, not multiplied: 2, 3 and 4 give 9.
    const std::int64_t total =
        std::int64_t{reply.ThrownMultiplier} + reply.TableMultiplier + reply.WinnerHandMultiplier;
    game.TotalMultiplier = static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    game.Multiplier = reply.TableMultiplier;
    const bool isDouble = winner && winner->IsGoingDouble;
    // The tile ids are given up by move, so do not read them from the reply afterwards; -1 stands
    // for no last thrown tile.
    game.GameEnd(std::move(reply.TileIds), winner, reply.LastThrown.value_or(-1), isDouble,
                 reply.ThrownMultiplier == VuredGameEndResponse::WildTileMultiplier, false);
}

void VuredGameEndResponseCommand::ApplyExperience(TablePlayer& seat, const Experience& experience, bool isUser)
{
    // Must be read before TotalExperience is overwritten below. After a level up the earlier total
    // counts: with 900 before it, 1000 on the seat and 1050 in the reply, the gain is 150, not 50.
    const std::int64_t before = seat.IsLevelUp ? seat.TotalExpBeforeLevelUp : seat.TotalExperience;
    seat.GainedExperienceAmount = SaturatingSub(experience.TotalExperience, before);
    seat.TotalExperience = experience.TotalExperience;
    seat.Experience = experience.Exp;
    seat.Level = experience.Level;
    // Only the user's own seat feeds the level service; a missing level name is passed as an empty
    // string.
    if (isUser && _level) {
        _level->UpdateExperience(experience.TotalExperience, experience.Level, experience.Percentage, experience.Exp,
                                 experience.LevelName.value_or(""), experience.RequiredExperience);
    }
}

} // namespace Quadrel::Core
