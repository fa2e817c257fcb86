/*
 * Turns the tournament's server messages into calls on the tournament service. A run inside a
 * message goes through ReadRun, which turns a failed read into an empty result, so a bad run
 * leaves the service as it was. Handlers test the error code before acting, apart from the lobby
 * leave, the announcements and the game result, which act on arrival. The game result takes the
 * longest path: run, seats, table end, tournament end, then tracking, where later steps read what
 * earlier ones stored.
 */
#include "Core/Remote/Game/Response/VedozoCommands.h"

#include "Core/Game/Tile.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

constexpr std::string_view TrackingCounter = "vedozo_race";

// Picks the refusals that VedozoStartResponseCommand announces; a code outside these four is
// dropped there without a log line.
bool IsStartRefusalToShow(int code)
{
    using Codes = Constants::Vedozo;
    return code == Codes::ClosedEventError || code == Codes::NotEnoughCurrencyError ||
           code == Codes::AlreadyJoinedToEvent || code == Codes::NotEnteredToVedozoError;
}

/// The seat's experience after the game; the gain counts from before a level-up the game brought.
void ApplyExperience(TablePlayer& seat, const Experience& experience)
{
    // Must be read before TotalExperience is overwritten below. Without a level-up, a seat at 1000
    // that now has 1050 gained 50; with IsLevelUp set and 900 stored from before it, the gain is
    // 150.
    const std::int64_t before = seat.IsLevelUp ? seat.TotalExpBeforeLevelUp : seat.TotalExperience;
    seat.GainedExperienceAmount = SaturatingSub(experience.TotalExperience, before);
    seat.Experience = experience.Exp;
    seat.RequiredExperience = experience.RequiredExperience;
    seat.TotalExperience = experience.TotalExperience;
    seat.Level = experience.Level;
}

} // namespace

// The reader reports a bad run by throwing. Catching std::exception here keeps one malformed
// message from unwinding through the command that handles it, and callers test the optional
// instead.
std::optional<VedozoUser> ReadRun(const Platform::JsonValue& userData, bool purchasedOptionsRequired)
{
    try {
        return ReadVedozoUser(userData, purchasedOptionsRequired);
    } catch (const std::exception& e) {
        Logger::Warn("[VedozoUserData]::Read the run of the message is not applied: {0}", e.what());
        return std::nullopt;
    }
}

bool ApplyVedozoUserData(IVedozoService& vedozo, const Platform::JsonValue& userData)
{
    // Leaves purchasedOptionsRequired at its default of true, so a run without purchased options
    // is refused on this path.
    const std::optional<VedozoUser> run = ReadRun(userData);
    if (!run)
        return false;
    vedozo.SetVedozoUserData(*run);
    return true;
}

// Tracking is optional and is tested before use; the tournament service and the user model are
// dereferenced without a test.
VedozoEnterResponseCommand::VedozoEnterResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service")),
    _tracking(OptionalService<ITrackService>(locator)), _user(RequireService<UserModel>(locator, "the user model"))
{}

void VedozoEnterResponseCommand::ExecuteCommand(VedozoEnterResponse& reply)
{
    if (reply.ErrorCode != ServerError::Ok)
        return;
    // Checked before the run is applied, so an entry without a race changes neither the run nor
    // the race.
    if (!reply.VedozoData) {
        Logger::Warn("[VedozoEnterResponseCommand]::ExecuteCommand the entry lacks the race; it is ignored");
        return;
    }
    // A run that does not read stops the entry here: the race is not set and no join click is
    // tracked.
    if (!ApplyVedozoUserData(*_vedozo, reply.VedozoUser))
        return;
    _vedozo->SetVedozoData(*reply.VedozoData);
    // Sent last because the event's fields are asked of the service, which by now has been given
    // both the run and the race of this entry.
    if (_tracking)
        _tracking->Track({.Counter = std::string(TrackingCounter),
                          .Kingdom = "join_click",
                          .Phylum = _vedozo->HasUserJoinedVedozoRace() ? "continue" : "join",
                          .Class = std::to_string(_vedozo->RemainingTime()),
                          .Family = _vedozo->VedozoJoinFamily().value_or(""),
                          .Genus = _user->Genus(),
                          .Value = 0,
                          .Attribute = _vedozo->GetTrackingAttribute()});
}

VedozoStartResponseCommand::VedozoStartResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoStartResponseCommand::ExecuteCommand(VedozoStartResponse& reply)
{
    // Three ways out: success applies the run, a refusal the lobby shows raises the service's
    // error, and another code ends without effect.
    if (reply.ErrorCode == ServerError::Ok) {
        ApplyVedozoUserData(*_vedozo, reply.UserData);
    } else if (IsStartRefusalToShow(reply.ErrorCode)) {
        Logger::Warn("[VedozoStartResponseCommand]:: Execute Command, throne user data broken between client and "
                     "backend.");
        _vedozo->InvokeVedozoStartResponseError();
    }
}

VedozoLobbyLeaveResponseCommand::VedozoLobbyLeaveResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service")),
    _session(RequireService<ISessionService>(locator, "the session service"))
{}

// The reply is unnamed because nothing in it is read: the message's arrival alone clears the lobby
// state in both services.
void VedozoLobbyLeaveResponseCommand::ExecuteCommand(VedozoLobbyLeaveResponse&)
{
    _vedozo->LeaveVedozoLobby();
    _session->SetLobbyBeforeGame(LobbyState::None);
}

// One body serves both announcements. IsOpening is fixed by the type, so the start message passes
// true and the end message false, along with its remaining time.
template <class TReply, bool IsOpening>
void VedozoAnnouncementResponseCommand<TReply, IsOpening>::ExecuteCommand(TReply& reply)
{
    _vedozo->SetVedozoSummary(IsOpening, reply.Remaining);
}

// The body above lives in this source file, so other translation units cannot instantiate it.
// These two lines emit the code they link against; a new announcement type needs its own line
// here.
template class VedozoAnnouncementResponseCommand<VedozoStartAnnouncementResponse, true>;
template class VedozoAnnouncementResponseCommand<VedozoEndAnnouncementResponse, false>;

VedozoUserUpdatedStatusResponseCommand::VedozoUserUpdatedStatusResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoUserUpdatedStatusResponseCommand::ExecuteCommand(VedozoUserUpdatedStatusResponse& reply)
{
    if (reply.ErrorCode != ServerError::Ok)
        return;
    // Passes false because a status run may lack its purchased options; the default would refuse
    // such a run and lose the status change.
    const std::optional<VedozoUser> run = ReadRun(reply.UserData, false);
    if (!run)
        return;
    _vedozo->UpdateVedozoUserStatus(*run);
    // Asks the service rather than the run just read, so the update must come first. A later
    // status message that finds the same state announces the prize again.
    if (_vedozo->VedozoUserStatus() == UserStatus::WaitingForFinalPrizeClaim)
        _vedozo->FinalPrizeWaitingForClaim();
}

VedozoAnnouncementStatisticsResponseCommand::VedozoAnnouncementStatisticsResponseCommand(
    const ServiceLocatorPtr& locator) : _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoAnnouncementStatisticsResponseCommand::ExecuteCommand(VedozoAnnouncementStatisticsResponse& reply)
{
    if (reply.ErrorCode == ServerError::Ok)
        _vedozo->SetStatistics(reply.VedozoStatistics);
}

VedozoMatchMakeCommand::VedozoMatchMakeCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service")),
    _loading(OptionalService<ILoadingController>(locator))
{}

void VedozoMatchMakeCommand::ExecuteCommand(VedozoMatchMakeResponse& reply)
{
    // On success the loading overlay is left alone; on a refusal it is hidden, if there is a
    // loading controller at all.
    if (reply.ErrorCode == ServerError::Ok)
        _vedozo->StartMatchMake();
    else if (_loading)
        _loading->Hide();
}

VedozoMatchMakeResultCommand::VedozoMatchMakeResultCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoMatchMakeResultCommand::ExecuteCommand(VedozoMatchMakeResultResponse& reply)
{
    // An error ends the search through the same call as an accepted cancel.
    if (reply.ErrorCode != ServerError::Ok) {
        _vedozo->CancelMatchMake();
        return;
    }
    // Covers both a missing list and an empty one. Unlike the error above, this does not cancel
    // match making; the service's state stays as it was.
    if (!reply.Players || reply.Players->empty()) {
        Logger::Warn("[VedozoMatchMakeResultCommand]::ExecuteCommand a match without players is ignored");
        return;
    }
    std::vector<std::pair<std::int64_t, std::string>> players;
    // Keeps the server's order and filters nobody out; a player without a name is passed on with
    // an empty one.
    for (const auto& player : *reply.Players)
        players.emplace_back(player.Uid, player.Name.value_or(""));
    _vedozo->FindOpponent(players);
}

VedozoMatchMakeCancelCommand::VedozoMatchMakeCancelCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoMatchMakeCancelCommand::ExecuteCommand(VedozoMatchMakeCancelResponse& reply)
{
    // A refused cancel is ignored, so the service goes on as if no cancel had been asked for.
    if (reply.ErrorCode == ServerError::Ok)
        _vedozo->CancelMatchMake();
}

VedozoMatchMakeTimeoutCommand::VedozoMatchMakeTimeoutCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoMatchMakeTimeoutCommand::ExecuteCommand(VedozoMatchMakeTimeoutResponse& reply)
{
    if (reply.ErrorCode == ServerError::Ok)
        _vedozo->MatchMakeTimeout();
}

VedozoBuyOptionsResponseCommand::VedozoBuyOptionsResponseCommand(const ServiceLocatorPtr& locator) :
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
{}

void VedozoBuyOptionsResponseCommand::ExecuteCommand(VedozoBuyOptionsResponse& reply)
{
    const std::string option = reply.BoughtOption.value_or("");
    // A refusal is reported even when the message names no option; the service then receives an
    // empty string.
    if (reply.ErrorCode != ServerError::Ok) {
        _vedozo->BuyOptionFailed(option);
    } else if (!reply.UserData.IsNull()) {
        // The run takes precedence over the option's name. If it does not read, ReadRun logs that
        // and neither success call is made.
        ApplyVedozoUserData(*_vedozo, reply.UserData);
    } else if (option.empty()) {
        Logger::Warn("[VedozoBuyOptionsResponseCommand]::ExecuteCommand a purchase without run or option is ignored");
    } else if (option == "feelingLucky" && reply.FinalPrize >= 1) {
        // Needs a prize of at least 1: "feelingLucky" with 3 comes here, with 0 it is reported as
        // an ordinary option.
        _vedozo->BuyFeelingLuckySucceed(option, reply.FinalPrize);
    } else {
        _vedozo->BuyOptionSucceed(option);
    }
}

// Level, tracking and pictures may be absent, and their steps are then skipped; the table, the
// user and the tournament service are used without a test.
VedozoGameResultResponseCommand::VedozoGameResultResponseCommand(const ServiceLocatorPtr& locator) :
    _level(OptionalService<ILevelService>(locator)),
    _vedozo(RequireService<IVedozoService>(locator, "the tournament service")),
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _tracking(OptionalService<ITrackService>(locator)), _user(RequireService<UserModel>(locator, "the user model")),
    _pictures(OptionalService<IFacebookService>(locator))
{}

void VedozoGameResultResponseCommand::ExecuteCommand(VedozoGameResultResponse& reply)
{
    // A result without its run still ends the game, so that the table does not wait for an end that came.
    ApplyVedozoUserData(*_vedozo, reply.VedozoUser);
    // Stays 0 for a tie, and that is what the tournament service is then told as the winner.
    std::int64_t winnerUid = 0;
    // A tie skips ApplySeats, so pictures, experience and the last winner's name stay unchanged. A
    // result that is not a tie takes the other branch, including a value outside the known ones.
    if (reply.GameResult == Constants::VedozoGameResult::Tie) {
        _game->GameEnd(reply.TileIds, nullptr, 0, false, false, false);
    } else {
        winnerUid = reply.WinnerUid;
        // Runs before the table's GameEnd, which needs the winner's seat and hands over seats that
        // already carry their new experience.
        const TablePlayerPtr winner = ApplySeats(reply);
        const bool finishedWithWild = Tile::IsWild(reply.LastThrown, _game->Trump());
        _game->GameEnd(reply.TileIds, winner, reply.LastThrown, false, finishedWithWild, false);
    }
    // Comes after the table's end, so the players passed here already show the outcome of the
    // game.
    _vedozo->GameEnd(static_cast<VedozoGameResult::Result>(reply.GameResult), winnerUid, _game->GetPlayers());
    SendGameEndTrack(reply);
}

// Although const, this changes the seats and the table model, which it reaches through shared
// pointers.
TablePlayerPtr VedozoGameResultResponseCommand::ApplySeats(const VedozoGameResultResponse& reply) const
{
    // Stays null when no seat has the winner's uid; the table's GameEnd is then called without a
    // winner.
    TablePlayerPtr winner;
    for (const TablePlayerPtr& seat : _game->GetPlayers()) {
        if (_pictures)
            seat->PpImageUrl =
                _pictures->GetProfilePictureUrl(std::to_string(seat->UserId), SeatPictureSize, SeatPictureSize);
        const bool isWinner = seat->UserId == reply.WinnerUid;
        // A seat that is not the winner's takes the loser's experience. If the message lacks that
        // block, the seat keeps its old figures.
        const std::optional<Experience>& experience = isWinner ? reply.WinnerExperience : reply.LoserExperience;
        if (experience)
            ApplyExperience(*seat, *experience);
        if (isWinner) {
            _game->LastWinnerName = reply.WinnerName.value_or("");
            winner = seat;
        }
    }
    Logger::Info("[VedozoGameResultCommand]::LevelInfo: {0}", _user->GetLevelInfo());
    // Chosen by the user's own id, independently of the seats above, so the level service is
    // updated even if no seat matched.
    const std::optional<Experience>& own =
        IsSameUser(_user->UserId, reply.WinnerUid) ? reply.WinnerExperience : reply.LoserExperience;
    if (own && _level)
        _level->UpdateExperience(own->TotalExperience, own->Level, own->Percentage, own->Exp,
                                 own->LevelName.value_or(""), own->RequiredExperience);
    return winner;
}

void VedozoGameResultResponseCommand::SendGameEndTrack(const VedozoGameResultResponse& reply) const
{
    if (!_tracking)
        return;
    // The service's stored run, not the message's: it is the new one if that was applied,
    // otherwise whatever the service held before.
    const std::shared_ptr<VedozoUser> run = _vedozo->GetVedozoUserData();
    // A win is counted back by one so that the event names the step that was played: a stored step
    // of 4 after a win gives 3, while after a loss or tie it stays 4.
    const int step = (run ? run->Step : 0) - (reply.GameResult == Constants::VedozoGameResult::Won ? 1 : 0);
    // Remains empty for a result that is none of the three below; the event is still sent.
    std::string family;
    if (reply.GameResult == Constants::VedozoGameResult::Lost)
        family = "lose";
    else if (reply.GameResult == Constants::VedozoGameResult::Won)
        family = "win";
    else if (reply.GameResult == Constants::VedozoGameResult::Tie)
        family = "draw";
    _tracking->Track({.Counter = std::string(TrackingCounter),
                      .Kingdom = "game_end",
                      .Phylum = std::to_string(step),
                      .Class = Format("{0}:{1}", _vedozo->IsInsuranceUsed() != 0 ? 1 : 0,
                                      _vedozo->IsCheckpointActive() != 0 ? 1 : 0),
                      .Family = family,
                      .Genus = _user->Genus(),
                      .Value = 0,
                      .Attribute = _vedozo->GetTrackingAttribute() + Format(":{0}", _game->GameId)});
}

} // namespace Quadrel::Core
