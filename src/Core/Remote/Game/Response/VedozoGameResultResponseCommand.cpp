/*
 * Ends a tournament game on the client. The run is stored first, then the seats receive their
 * experience, the table model ends the game with the winner's seat, and the tournament service is
 * told the result. After that the game is marked inactive and the event is sent. The order
 * matters, because the two end calls use the updated seats and the event reads the stored run.
 */
#include "Core/Remote/Game/Response/VedozoGameResultResponseCommand.h"

#include "Core/Game/Tile.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/Response/VedozoRun.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

/// The seat's experience after the game; the gain counts from before a level-up the game brought.
void ApplyExperience(TablePlayer& seat, const Experience& experience)
{
    // A level-up moves the baseline: with 480 stored before it and a new total of 560, the gain is
    // 80, whatever TotalExperience held. The assignments below overwrite that field, so this line
    // has to stay first.
    const std::int64_t before = seat.IsLevelUp ? seat.TotalExpBeforeLevelUp : seat.TotalExperience;
    seat.GainedExperienceAmount = SaturatingSub(experience.TotalExperience, before);
    seat.Experience = experience.Exp;
    seat.RequiredExperience = experience.RequiredExperience;
    seat.TotalExperience = experience.TotalExperience;
    seat.Level = experience.Level;
}

} // namespace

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
    // Filled in for a decided game; a tie reports 0.
    std::int64_t winnerUid = 0;
    if (reply.GameResult == Constants::VedozoGameResult::Tie) {
        // A tie has no winner's seat and no last tile to report, hence the null and the 0.
        _game->GameEnd(reply.TileIds, nullptr, 0, false, false, false);
    } else {
        winnerUid = reply.WinnerUid;
        const TablePlayerPtr winner = ApplySeats(reply);
        // Tests the last thrown tile against the table's trump, so it must run while the table
        // still holds this game's trump.
        const bool finishedWithWild = Tile::IsWild(reply.LastThrown, _game->Trump());
        _game->GameEnd(reply.TileIds, winner, reply.LastThrown, false, finishedWithWild, false);
    }
    _vedozo->GameEnd(static_cast<VedozoGameResult::Result>(reply.GameResult), winnerUid, _game->GetPlayers());
    // The game is over, as a hand is at its end; those told of the end above still saw it running.
    _game->IsGameActive = false;
    SendGameEndTrack(reply);
}

// Returns the seat whose user id equals the winner's uid, or null if none does, and updates the
// seats on the way.
TablePlayerPtr VedozoGameResultResponseCommand::ApplySeats(const VedozoGameResultResponse& reply) const
{
    TablePlayerPtr winner;
    for (const TablePlayerPtr& seat : _game->GetPlayers()) {
        if (_pictures)
            seat->PpImageUrl =
                _pictures->GetProfilePictureUrl(std::to_string(seat->UserId), SeatPictureSize, SeatPictureSize);
        const bool isWinner = seat->UserId == reply.WinnerUid;
        const std::optional<Experience>& experience = isWinner ? reply.WinnerExperience : reply.LoserExperience;
        // Experience missing from the message leaves the seat's values untouched, though the
        // winner is still recorded below.
        if (experience)
            ApplyExperience(*seat, *experience);
        if (isWinner) {
            _game->LastWinnerName = reply.WinnerName.value_or("");
            winner = seat;
        }
    }
    Logger::Info("[VedozoGameResultCommand]::LevelInfo: {0}", _user->GetLevelInfo());
    // Binds to one of the reply's two blocks without copying it; the reply outlives this use.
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
    const std::shared_ptr<VedozoUser> run = _vedozo->GetVedozoUserData();
    // The run was stored before this call and a win has already moved it on, so a win at stored
    // step 6 is tracked as 5. With no run the count starts from 0.
    const int step = (run ? run->Step : 0) - (reply.GameResult == Constants::VedozoGameResult::Won ? 1 : 0);
    std::string family;
    if (reply.GameResult == Constants::VedozoGameResult::Lost)
        family = "lose";
    else if (reply.GameResult == Constants::VedozoGameResult::Won)
        family = "win";
    else if (reply.GameResult == Constants::VedozoGameResult::Tie)
        family = "draw";
    // Class joins two flags as 0 or 1, so insurance used with no active checkpoint gives "1:0".
    // Attribute ends with the game's id after a colon.
    _tracking->Track({.Counter = std::string(VedozoTrackingCounter),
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
