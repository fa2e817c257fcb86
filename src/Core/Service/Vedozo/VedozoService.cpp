/*
 * Holds the race state that server messages bring and turns each change into events, saved
 * preferences and a tracking record. A summary sets whether a race runs and starts its countdown;
 * an enter reply stores the race definition, opens the lobby and finishes the waiting enter task;
 * user messages replace the player's state. State is written before the matching event is raised,
 * so handlers can read it back from the service. At most one enter task is pending, and it ends by
 * reply, timeout or clearing.
 */
#include "Core/Service/Vedozo/VedozoService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Game/TablePlayer.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Format.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

// The `{0}` takes the user id, so user 42 gets `42_VedozoTutorialShowCount` and accounts sharing a
// device keep separate values.
constexpr const char* AnimatedCurrentStepKey = "{0}_VedozoAnimatedCurrentStep";
constexpr const char* AnyGamePlayedBeforeKey = "{0}_AnyVedozoGamePlayedBefore";
constexpr const char* TutorialShowCountKey = "{0}_VedozoTutorialShowCount";

bool IsClimbing(UserStatus status)
{
    return status == UserStatus::InProgress || status == UserStatus::SavedByInsurance ||
           status == UserStatus::CheckpointUsed || status == UserStatus::WaitingForMiniPrizeClaim;
}

// `Won` belongs neither here nor to the climbing statuses, so a winner counts as joined but no
// longer as in the race.
bool IsOutOfRace(UserStatus status)
{
    return status == UserStatus::NotStarted || status == UserStatus::Lost || status == UserStatus::LostDueToDeadline;
}

} // namespace

VedozoService::VedozoService(Collaborators collaborators) : _services(std::move(collaborators))
{
    // Read once; later games rely on the member and do not ask the preferences again.
    if (_services.Prefs)
        _hasFirstGamePlayed = _services.Prefs->GetInt(UserKey(AnyGamePlayedBeforeKey), 0) != 0;
}

VedozoService::VedozoService(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    VedozoService(Collaborators{.RequestService = locator.Get<IRequestService>(),
                                .Prefs = locator.Get<IPrefs>(),
                                .UserModel = locator.Get<UserModel>(),
                                .TrackService = locator.Get<ITrackService>(),
                                .CurrencyAnimationService = locator.Get<ICurrencyAnimationService>(),
                                .TimerManager = locator.Get<ITimerManager>()})
{}

VedozoService::~VedozoService()
{
    if (_enterRequestTimeout != TimerId::None)
        MainLoop::Unschedule(_enterRequestTimeout);
}

// Without a user model or id the prefix is empty and the key starts with the underscore.
std::string VedozoService::UserKey(std::string_view format) const
{
    const std::string userId = _services.UserModel && _services.UserModel->UserId ? *_services.UserModel->UserId : "";
    return Format(format, userId);
}

void VedozoService::SetVedozoLobbyActive(bool value)
{
    Logger::Info("[VedozoService]::IsVedozoLobbyActive: old: {0}, new: {1}", _isVedozoLobbyActive, value);
    _isVedozoLobbyActive = value;
    _onLobbyStateChanged.Raise(value);
}

int VedozoService::GetMiniPrizeRejectCount() const
{
    const auto& miniPrizes = _vedozoUser->PurchasedOptions.MiniPrizes;
    if (!miniPrizes)
        return 0;
    return static_cast<int>(std::ranges::count_if(
        *miniPrizes, [](const VedozoMiniPrize& prize) { return prize.Type == VedozoPrizeType::AddToFinal; }));
}

std::string VedozoService::GetTrackingAttribute() const
{
    const std::string userId = _services.UserModel && _services.UserModel->UserId ? *_services.UserModel->UserId : "";
    const int joinCount = _vedozoUser->VedozoStatistics ? _vedozoUser->VedozoStatistics->TotalJoinCount : 0;
    // The join count follows the user id directly: user 42 with 3 joins, segment 2 and race 7
    // gives `423:2:7`.
    return Format("{0}{1}:{2}:{3}", userId, joinCount, _vedozoData->Segment, _vedozoData->ID);
}

bool VedozoService::HasUserJoinedVedozoRace() const
{
    return IsClimbing(_vedozoUser->Status);
}

bool VedozoService::IsUserJoinedVedozo() const
{
    return !IsOutOfRace(_vedozoUser->Status);
}

void VedozoService::SetVedozoSummary(bool isActive, std::int64_t remaining)
{
    _isVedozoActive = isActive;
    _onVedozoSummaryChanged.Raise(isActive, remaining);
    // A summary replaces whatever countdown ran before it: a closed race must not flip to active when an older
    // timer ends.
    if (_services.TimerManager) {
        _services.TimerManager->Kill(VedozoTimerKey);
        // With less than one second left no countdown starts, and the state stays as the summary
        // set it until another message.
        if (remaining >= 1) {
            _services.TimerManager->Start(std::make_shared<TimeData>(
                VedozoTimerKey, remaining, Runtime::Weak(this, [this](std::int64_t left) { OnTimerTick(left); }),
                Runtime::Weak(this, [this] { OnTimerEnd(); })));
        }
    }
    // This edits the stored definition itself; the removed prizes come back only when a new
    // definition is stored.
    if (!isActive && _vedozoData->Prizes) {
        std::erase_if(*_vedozoData->Prizes,
                      [](const Prize& prize) { return prize.Type == VedozoPrizeType::AddToFinal; });
    }
}

void VedozoService::OnTimerTick(std::int64_t remaining)
{
    _remainingTime = remaining;
    _onVedozoTick.Raise(remaining);
}

void VedozoService::OnTimerEnd()
{
    // The countdown runs to the next change in either direction: an inactive summary with 300
    // seconds left opens the race after them, an active one closes it.
    _isVedozoActive = !_isVedozoActive;
    _onVedozoSummaryChanged.Raise(_isVedozoActive, -1);
}

void VedozoService::SetVedozoData(const VedozoData& data)
{
    *_vedozoData = data;
    // Follows the copy, so lobby listeners already find the new definition.
    SetVedozoLobbyActive(true);
    // For a player in the race the current step is saved as the animated one; `SetVedozoUserData`
    // puts it back to 1 once the race is over.
    if (!IsOutOfRace(_vedozoUser->Status) && _services.Prefs)
        _services.Prefs->SetInt(UserKey(AnimatedCurrentStepKey), _vedozoUser->Step);
    // Comes last, so the caller waiting for the enter task finds the data stored and the lobby
    // active.
    CompleteEnterRequest(true);
}

void VedozoService::ClaimMiniPrize(std::int64_t prize)
{
    // Both callers have read the amount by now; keeping it would make every later chest show it again.
    _vedozoUser->UnClaimedRewards.reset();
    // The animation is started and not waited for.
    if (_services.CurrencyAnimationService)
        _services.CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, prize).Forget();
}

// Without an insurance both this and `IsInsuranceUsed` give 0; an unused one gives 1 and 0, a used
// one 0 and 1.
int VedozoService::IsInsuranceActive() const
{
    const auto& insurance = _vedozoUser->PurchasedOptions.Insurance;
    return insurance && !insurance->IsUsed ? 1 : 0;
}

int VedozoService::IsInsuranceUsed() const
{
    const auto& insurance = _vedozoUser->PurchasedOptions.Insurance;
    return insurance && insurance->IsUsed ? 1 : 0;
}

int VedozoService::IsCheckpointActive() const
{
    const auto& checkpoint = _vedozoUser->PurchasedOptions.Checkpoint;
    return checkpoint && !checkpoint->IsUsed ? 1 : 0;
}

int VedozoService::GetTotalRetryCount() const
{
    return _vedozoUser->VedozoStatistics ? _vedozoUser->VedozoStatistics->TotalRetryCount : 0;
}

int VedozoService::GetTotalInsuranceCount() const
{
    return _vedozoUser->VedozoStatistics ? _vedozoUser->VedozoStatistics->TotalInsuranceCount : 0;
}

int VedozoService::GetVedozoLoseCount() const
{
    return _vedozoUser->VedozoStatistics ? _vedozoUser->VedozoStatistics->TotalLoseCount : 0;
}

void VedozoService::UpdateVedozoUserStatus(const VedozoUser& update)
{
    SetVedozoUserData(update);
    // Runs after the general update, so `OnUserDataUpdated` is raised before these rewards are
    // stored. A message without rewards leaves earlier ones in place until they are claimed.
    if (update.UnClaimedRewards && !update.UnClaimedRewards->empty()) {
        _vedozoUser->UnClaimedRewards = update.UnClaimedRewards;
        _onUnclaimedRewardsAvailable.Raise();
    }
}

void VedozoService::SetVedozoUserData(const VedozoUser& update)
{
    VedozoUser& user = *_vedozoUser;
    // Must be read before the purchases are overwritten, or it would describe the new checkpoint
    // instead of the old one.
    const bool hadUnusedCheckpoint = IsCheckpointActive() == 1;
    user.Retry = update.Retry;
    user.Status = update.Status;
    user.Life = update.Life;
    user.Step = update.Step;
    user.Insurance = update.Insurance;
    user.Checkpoint = update.Checkpoint;
    user.FeelingLucky = update.FeelingLucky;
    user.PurchasedOptions = update.PurchasedOptions;
    user.FinalPrize = update.FinalPrize;
    user.VedozoStatistics = update.VedozoStatistics;

    // The old states are saved before the new ones are worked out, so a screen can see the change:
    // an insurance just spent reads `Active` before and `Used` now.
    user.PrevCheckPointState = user.CheckPointState;
    user.PrevInsuranceState = user.InsuranceState;
    const auto& insurance = user.PurchasedOptions.Insurance;
    user.InsuranceState = !insurance          ? InsuranceState::InActive
                          : insurance->IsUsed ? InsuranceState::Used
                                              : InsuranceState::Active;
    const auto& checkpoint = user.PurchasedOptions.Checkpoint;
    // An unused checkpoint that follows another unused one counts as `Moved`, one that follows
    // none or a used one as `Active`. `Used` is tested first and wins over both.
    user.CheckPointState = !checkpoint           ? CheckPointState::InActive
                           : checkpoint->IsUsed  ? CheckPointState::Used
                           : hadUnusedCheckpoint ? CheckPointState::Moved
                                                 : CheckPointState::Active;

    // Reads the status, step and purchases copied above, so it cannot run earlier.
    TrackRaceEnd();
    if (IsOutOfRace(user.Status) || user.Status == UserStatus::Won) {
        if (_services.Prefs)
            _services.Prefs->SetInt(UserKey(AnimatedCurrentStepKey), 1);
    }
    // Raised last, when the derived states and the saved step are up to date.
    _onUserDataUpdated.Raise();
}

void VedozoService::TrackRaceEnd()
{
    const UserStatus status = _vedozoUser->Status;
    const char* outcome = status == UserStatus::Won                 ? "win"
                          : status == UserStatus::Lost              ? "lose"
                          : status == UserStatus::LostDueToDeadline ? "time_out"
                                                                    : nullptr;
    // Any status other than the three race ends has no outcome and sends nothing.
    if (!outcome || !_services.TrackService)
        return;
    // Stays empty for a lost race; a win with a 5000-chip prize gives `chip:5000`, and a win
    // without a chip entry `chip:`.
    std::string family;
    if (status == UserStatus::Won) {
        const auto finalPrize = GetFinalPrize();
        family = finalPrize ? Format("chip:{0}", finalPrize->Amount) : "chip:";
    }
    // A win on step 4 reports phylum `3`. Its class `win:1:2:0:1:3` means a multiplier bought, two
    // step prizes put into the final one, no retries, one insurance and three losses.
    _services.TrackService->Track(AnalyticsEvent{
        .Counter = "vedozo_race",
        .Kingdom = "vedozo_race_end",
        .Phylum = Format("{0}", _vedozoUser->Step - 1),
        .Class =
            Format("{0}:{1}:{2}:{3}:{4}:{5}", outcome, _vedozoUser->PurchasedOptions.FeelingLuckyMultiplier ? 1 : 0,
                   GetMiniPrizeRejectCount(), GetTotalRetryCount(), GetTotalInsuranceCount(), GetVedozoLoseCount()),
        .Family = std::move(family),
        .Genus = _services.UserModel ? _services.UserModel->Genus() : "",
        .Value = 0,
        .Attribute = GetTrackingAttribute(),
    });
}

void VedozoService::LeaveVedozoLobby()
{
    SetVedozoLobbyActive(false);
    _onVedozoLobbyLeave.Raise();
}

void VedozoService::FindOpponent(const std::vector<std::pair<std::int64_t, std::string>>& players)
{
    // Only the first entry is announced; an empty list raises nothing.
    if (!players.empty())
        _onOpponentFound.Raise(players.front().first, players.front().second);
}

void VedozoService::GameEnd(VedozoGameResult::Result gameResult, std::int64_t winnerUid,
                            const std::vector<std::shared_ptr<TablePlayer>>& players)
{
    if (!_hasFirstGamePlayed) {
        if (_services.Prefs)
            _services.Prefs->SetInt(UserKey(AnyGamePlayedBeforeKey), 1);
        // Set even without preferences, so the first-game branch runs once per service.
        _hasFirstGamePlayed = true;
    }
    // Without a user id the value stays empty and no line is marked as the player's own.
    const std::optional<std::string> myId = _services.UserModel ? _services.UserModel->UserId : std::nullopt;
    std::vector<VedozoGameResult::Player> lines;
    std::optional<std::string> winnerName;
    bool winnerHasCrown = false;
    for (const auto& player : players) {
        if (!player)
            continue;
        const bool isWinner = player->UserId == winnerUid;
        lines.push_back({.Name = player->UserName.value_or(""),
                         .Uid = player->UserIdText(),
                         .PictureUrl = player->PpImageUrl.value_or(""),
                         .HasCrown = player->HasVedozoCrown,
                         .IsWinner = isWinner,
                         .ExpDelta = player->GainedExperienceAmount,
                         .IsMe = myId == player->UserIdText()});
        if (isWinner) {
            winnerName = player->UserName.value_or("");
            winnerHasCrown = player->HasVedozoCrown;
        }
    }
    // Stored before the event, so its handlers can read `LastWinner`.
    _lastWinner = VedozoGameResult(gameResult, std::move(lines));
    // A tie has no winner, so name, uid and crown are blanked whatever was passed in. Otherwise a
    // winner who is not among the players is announced with an empty name.
    if (gameResult == VedozoGameResult::Result::Tie)
        _onGameEnd.Raise(gameResult, std::nullopt, 0, false);
    else
        _onGameEnd.Raise(gameResult, winnerName.value_or(""), winnerUid, winnerHasCrown);
    // A race is running but its lobby is not active, so the race data is requested. This goes
    // around `EnterVedozoRequest`, so no task waits for it and no timeout is set.
    if (_isVedozoActive && !_isVedozoLobbyActive && _services.RequestService)
        _services.RequestService->SendVedozoEnter();
}

std::optional<VedozoMoney> VedozoService::GetFinalPrize() const
{
    if (!_vedozoUser->FinalPrize)
        return std::nullopt;
    // Takes the first chip entry; entries in other currencies are passed over.
    const auto found = std::ranges::find_if(
        *_vedozoUser->FinalPrize, [](const VedozoMoney& money) { return money.Type == VedozoCurrency::Chip; });
    return found == _vedozoUser->FinalPrize->end() ? std::nullopt : std::optional(*found);
}

float VedozoService::GetFeelingLuckyMultiplier() const
{
    const auto& offers = _vedozoUser->FeelingLucky;
    return offers && !offers->empty() ? offers->front().Multiplier : 1.0f;
}

bool VedozoService::IsVedozoTutorialAvailable()
{
    // Tested first, so asking during a race does not use up the one showing.
    if (HasUserJoinedVedozoRace() || !_services.Prefs)
        return false;
    const std::string key = UserKey(TutorialShowCountKey);
    const int count = _services.Prefs->GetInt(key, 0);
    if (count != 0)
        return false;
    _services.Prefs->SetInt(key, count + 1);
    return true;
}

Task<bool> VedozoService::EnterVedozoRequest()
{
    if (_enterVedozoRequestTcs && !_enterVedozoRequestTcs->GetTask().IsCompleted())
        return _enterVedozoRequestTcs->GetTask();
    _enterVedozoRequestTcs = TaskCompletionSource<bool>();
    // Taken before sending, because completing the request empties the member, and a reply handled
    // during the send would leave nothing to take it from.
    const Task<bool> task = _enterVedozoRequestTcs->GetTask();
    _enterRequestTimeout =
        MainLoop::Schedule(EnterRequestTimeout, Runtime::Weak(this, [this] {
                               // The timer has fired, so its id is dropped first and
                               // `CompleteEnterRequest` does not unschedule it.
                               _enterRequestTimeout = TimerId::None;
                               Logger::Warn("[VedozoService]::EnterVedozoRequest: no race data in time");
                               CompleteEnterRequest(false);
                           }));
    // Without a request service nothing is sent, and the task ends as false through the timeout.
    if (_services.RequestService)
        _services.RequestService->SendVedozoEnter();
    return task;
}

void VedozoService::Clear()
{
    // The signed-out player's race countdown would otherwise tick on and, at its end, open a race for nobody.
    if (_services.TimerManager)
        _services.TimerManager->Kill(VedozoTimerKey);
    *_vedozoData = VedozoData();
    *_vedozoUser = VedozoUser();
    // Written directly and not through `SetVedozoLobbyActive`, so clearing raises no lobby event.
    _isVedozoLobbyActive = false;
    _isVedozoActive = false;
    _remainingTime = 0;
    _lastWinner = VedozoGameResult();
    _vedozoJoinFamily.reset();
    // A caller still waiting gets false now instead of at the timeout, and finds the state already
    // reset.
    CompleteEnterRequest(false);
}

void VedozoService::CompleteEnterRequest(bool result)
{
    if (_enterRequestTimeout != TimerId::None) {
        MainLoop::Unschedule(_enterRequestTimeout);
        _enterRequestTimeout = TimerId::None;
    }
    if (!_enterVedozoRequestTcs)
        return;
    // The source is copied and the member emptied before the result is set. A continuation may
    // start the next enter request at once, and a later reset would throw that new request away.
    const TaskCompletionSource<bool> pending = *_enterVedozoRequestTcs;
    _enterVedozoRequestTcs.reset();
    pending.TrySetResult(result);
}

} // namespace Quadrel::Core
