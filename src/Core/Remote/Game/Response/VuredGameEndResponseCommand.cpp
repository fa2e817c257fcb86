/*
 * Brings the table up to date when a Vured hand ends. A reply with any other code than Ok stops
 * after its success flag is set. Otherwise the session records the mode, each seat is matched by
 * user id against the reply's two lists for chips and experience, and only then are the hand's
 * totals written and GameEnd called. The user's own seat also feeds the user model and the level
 * service, so those follow the table.
 */
#include "Core/Remote/Game/Response/VuredGameEndResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Session/ISessionService.h"

#include <algorithm>
#include <limits>

namespace Quadrel::Core {

VuredGameEndResponseCommand::VuredGameEndResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")), _session(OptionalService<ISessionService>(locator)),
    _level(OptionalService<ILevelService>(locator)), _pictures(OptionalService<IFacebookService>(locator))
{}

void VuredGameEndResponseCommand::ExecuteCommand(VuredGameEndResponse& reply)
{
    reply.IsSuccess = reply.ErrorCode == ResultCode::Ok;
    if (!reply.IsSuccess)
        return;
    if (_session)
        _session->SetLastPlayedMode(ActiveGameModel::GameMode::Vured);

    ActiveGameModel& game = *_game;
    // The loop runs over a copy of the player list, so a call in the body that changes the table's
    // list cannot invalidate the iteration.
    for (const TablePlayerPtr& seat : std::vector(game.GetPlayers())) {
        const bool isUser = IsSameUser(_user->UserId, seat->UserId);
        if (_pictures)
            seat->PpImageUrl = _pictures->GetProfilePictureUrl(seat->UserIdText(), SeatPictureSize, SeatPictureSize);
        if (reply.VuredEndGameResultDataList) {
            for (const VuredGameEndResponse::ResultData& result : *reply.VuredEndGameResultDataList) {
                if (result.Uid != seat->UserId)
                    continue;
                // The sum saturates and then stops at zero: a seat with 300 chips and a change of
                // -500 ends at 0, while ChipChange still holds -500.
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

    const TablePlayerPtr winner =
        reply.WinnerUid ? game.GetPlayerFromUserId(std::to_string(*reply.WinnerUid)) : TablePlayerPtr();
    game.IsGameActive = false;
    game.IsReconnect = false;
    // Added in 64 bits so that three large int values cannot overflow before the clamp brings the
    // total back into int range. Multipliers of 2, 3 and 4 give 9.
    const std::int64_t total =
        std::int64_t{reply.ThrownMultiplier} + reply.TableMultiplier + reply.WinnerHandMultiplier;
    game.TotalMultiplier = static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    game.Multiplier = reply.TableMultiplier;
    const bool isDouble = winner && winner->IsGoingDouble;
    // An absent last tile is passed as -1, and the winner is an empty pointer when the reply names
    // none. The tile lists are moved out, so the reply's TileIds must not be read after this call.
    game.GameEnd(std::move(reply.TileIds), winner, reply.LastThrown.value_or(-1), isDouble,
                 reply.ThrownMultiplier == VuredGameEndResponse::WildTileMultiplier, false);
}

void VuredGameEndResponseCommand::ApplyExperience(TablePlayer& seat, const Experience& experience, bool isUser)
{
    // The gain has to be taken before TotalExperience is overwritten below. A seat going from 1000
    // to 1250 gains 250; after a level-up the earlier total is the starting point instead.
    const std::int64_t before = seat.IsLevelUp ? seat.TotalExpBeforeLevelUp : seat.TotalExperience;
    seat.GainedExperienceAmount = SaturatingSub(experience.TotalExperience, before);
    seat.TotalExperience = experience.TotalExperience;
    seat.Experience = experience.Exp;
    seat.Level = experience.Level;
    if (isUser && _level) {
        _level->UpdateExperience(experience.TotalExperience, experience.Level, experience.Percentage, experience.Exp,
                                 experience.LevelName.value_or(""), experience.RequiredExperience);
    }
}

} // namespace Quadrel::Core
