/*
 * Keeps tournament race state in two shared records, one for the race and one for the user, with a
 * few plain fields beside them, and announces things through events. Inline getters read those
 * records and fields directly, so they give the defaults until something has been stored. The
 * inline match-making, purchase and prize calls keep no state: they pass their arguments straight
 * on to the matching event. Entering a race is asynchronous, with its pending result held in the
 * object between calls.
 */
#pragma once

#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/MainLoop.h"
#include "Runtime/TimeSpan.h"

#include <memory>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

// Forward declarations are enough for these, since the header holds them through shared pointers
// and calls nothing on them. Code that uses a collaborator must include its full header.
class IRequestService;
class IPrefs;
class UserModel;
class ITrackService;
class ICurrencyAnimationService;
class ITimerManager;

/// Holds the tournament race state for the app's life, derives the checkpoint and insurance display states, runs the
/// race timer, tracks the race's end and keeps the per-user tournament preferences.
class VedozoService final : public IVedozoService, public IClearable
{
public:
    static constexpr const char* VedozoTimerKey = "VedozoTimerKey";
    /// An enter request without its race data after this long ends with false, so a later one is sent.
    static constexpr TimeSpan EnterRequestTimeout = TimeSpan::FromSeconds(15);

    // Bundles the services so that both constructors can fill one member. Each entry is a shared
    // pointer that defaults to null, so a field left out of a braced initializer compiles and
    // arrives as null.
    struct Collaborators
    {
        std::shared_ptr<IRequestService> RequestService;
        std::shared_ptr<IPrefs> Prefs;
        std::shared_ptr<UserModel> UserModel;
        std::shared_ptr<ITrackService> TrackService;
        std::shared_ptr<ICurrencyAnimationService> CurrencyAnimationService;
        std::shared_ptr<ITimerManager> TimerManager;
    };

    explicit VedozoService(Collaborators collaborators);
    explicit VedozoService(const Pellacor::ServiceLocating::IServiceLocator& locator);
    ~VedozoService() override;

    // The event accessors return references to members of this object. A subscriber must not keep
    // such a reference beyond the service's life, and because it is not const, whoever holds it
    // can raise the event as well as subscribe.
    Event<bool>& OnLobbyStateChanged() override { return _onLobbyStateChanged; }
    Event<bool, std::int64_t>& OnVedozoSummaryChanged() override { return _onVedozoSummaryChanged; }
    Event<>& OnUserDataUpdated() override { return _onUserDataUpdated; }
    Event<std::int64_t, std::string>& OnOpponentFound() override { return _onOpponentFound; }
    Event<>& OnMatchMakeCancelled() override { return _onMatchMakeCancelled; }
    Event<>& OnMatchMakeStarted() override { return _onMatchMakeStarted; }
    Event<>& OnMatchMakeTimeout() override { return _onMatchMakeTimeout; }
    Event<VedozoGameResult::Result, std::optional<std::string>, std::int64_t, bool>& OnGameEnd() override
    {
        return _onGameEnd;
    }
    Event<std::int64_t>& OnVedozoTick() override { return _onVedozoTick; }
    Event<>& OnUnclaimedRewardsAvailable() override { return _onUnclaimedRewardsAvailable; }
    Event<>& OnVedozoFinalPrizeAnimStarting() override { return _onVedozoFinalPrizeAnimStarting; }
    Event<>& OnVedozoLobbyLeave() override { return _onVedozoLobbyLeave; }
    Event<std::string>& OnBuyOptionFailed() override { return _onBuyOptionFailed; }
    Event<std::string>& OnBuyOptionSucceed() override { return _onBuyOptionSucceed; }
    Event<std::string, std::int64_t>& OnFeelingLuckySucceed() override { return _onFeelingLuckySucceed; }
    Event<>& OnFinalPrizeWaitingForClaim() override { return _onFinalPrizeWaitingForClaim; }
    Event<>& OnVedozoStartResponseError() override { return _onVedozoStartResponseError; }

    bool IsVedozoLobbyActive() const override { return _isVedozoLobbyActive; }
    void SetVedozoLobbyActive(bool value) override;
    bool IsVedozoActive() const override { return _isVedozoActive; }
    std::int64_t RemainingTime() const override { return _remainingTime; }
    // Dereferences the user record without a check, which is why that pointer must hold an object
    // from construction onwards.
    UserStatus VedozoUserStatus() const override { return _vedozoUser->Status; }
    // Returns a reference to the stored optional, so a later SetVedozoJoinFamily changes what an
    // earlier caller sees. Copy it to keep the old value.
    const std::optional<std::string>& VedozoJoinFamily() const override { return _vedozoJoinFamily; }
    // Takes the value by copy and moves it in. Passing nullopt erases the stored family, and no
    // event is raised.
    void SetVedozoJoinFamily(std::optional<std::string> family) override { _vedozoJoinFamily = std::move(family); }
    // Refers to the one stored result, so its contents change when another result is stored. Copy
    // it if it has to outlive the current game.
    const VedozoGameResult& LastWinner() const override { return _lastWinner; }
    int GetMiniPrizeRejectCount() const override;
    std::string GetTrackingAttribute() const override;
    // Hands out shared ownership of the live record, not a snapshot. Edits made through the
    // pointer show up in this service's own getters and raise no event.
    std::shared_ptr<VedozoData> GetVedozoData() const override { return _vedozoData; }
    std::shared_ptr<VedozoUser> GetVedozoUserData() const override { return _vedozoUser; }
    bool HasUserJoinedVedozoRace() const override;
    void SetVedozoSummary(bool isActive, std::int64_t remaining) override;
    void SetVedozoData(const VedozoData& data) override;
    void ClaimMiniPrize(std::int64_t prize) override;
    // The insurance and checkpoint queries return int despite their yes-or-no names. Converting
    // the result to bool merges all nonzero values, so compare with the specific state wanted.
    int IsInsuranceActive() const override;
    int IsInsuranceUsed() const override;
    int IsCheckpointActive() const override;
    std::int64_t GetVedozoRaceRemainingTime() const override { return 0; }
    // Reads the race record unchecked. Before any race data is stored, this is whatever a
    // default-constructed VedozoData holds, so a result here does not prove that a race is known.
    int GetVedozoRaceId() const override { return _vedozoData->ID; }
    int GetVedozoUserSegment() const override { return _vedozoData->Segment; }
    int GetTotalRetryCount() const override;
    int GetTotalInsuranceCount() const override;
    int GetVedozoLoseCount() const override;
    void InvokeVedozoStartResponseError() override { _onVedozoStartResponseError.Raise(); }
    void UpdateVedozoUserStatus(const VedozoUser& update) override;
    void SetVedozoUserData(const VedozoUser& update) override;
    void LeaveVedozoLobby() override;
    // The three match-making calls only notify listeners. Nothing here remembers that a search is
    // running, so a repeated start or a cancel without a start raises its event all the same.
    void StartMatchMake() override { _onMatchMakeStarted.Raise(); }
    void CancelMatchMake() override { _onMatchMakeCancelled.Raise(); }
    void MatchMakeTimeout() override { _onMatchMakeTimeout.Raise(); }
    void FindOpponent(const std::vector<std::pair<std::int64_t, std::string>>& players) override;
    void GameEnd(VedozoGameResult::Result gameResult, std::int64_t winnerUid,
                 const std::vector<std::shared_ptr<TablePlayer>>& players) override;
    void BuyOptionFailed(const std::string& boughtType) override { _onBuyOptionFailed.Raise(boughtType); }
    void BuyOptionSucceed(const std::string& boughtType) override { _onBuyOptionSucceed.Raise(boughtType); }
    void BuyFeelingLuckySucceed(const std::string& boughtType, std::int64_t finalPrize) override
    {
        _onFeelingLuckySucceed.Raise(boughtType, finalPrize);
    }
    bool IsUserJoinedVedozo() const override;
    std::optional<VedozoMoney> GetFinalPrize() const override;
    float GetFeelingLuckyMultiplier() const override;
    void StartVedozoFinalPrizeAnim() override { _onVedozoFinalPrizeAnimStarting.Raise(); }
    void FinalPrizeWaitingForClaim() override { _onFinalPrizeWaitingForClaim.Raise(); }
    bool IsVedozoTutorialAvailable() override;
    // Replaces the statistics inside the shared user record, so holders of GetVedozoUserData see
    // the change at once. Passing nullopt removes them, and listeners are not told.
    void SetStatistics(std::optional<VedozoStatistics> stats) override
    {
        _vedozoUser->VedozoStatistics = std::move(stats);
    }
    Task<bool> EnterVedozoRequest() override;

    /// Forgets the signed-out player's race, in the same two records; a pending enter request ends with false.
    void Clear() override;

private:
    // Takes a view, so the text behind the format has to stay alive for the length of the call.
    // The result is an owned string.
    std::string UserKey(std::string_view format) const;
    void TrackRaceEnd();
    void OnTimerTick(std::int64_t remaining);
    void OnTimerEnd();
    void CompleteEnterRequest(bool result);

    // Shared ownership keeps the collaborators alive at least as long as this service.
    Collaborators _services;
    // Both records are created with the object and must stay non-null, because the inline getters
    // and SetStatistics dereference them unchecked. Code that replaces a record has to assign a
    // new object, not null. Pointers handed out earlier would then still refer to the old one.
    std::shared_ptr<VedozoData> _vedozoData = std::make_shared<VedozoData>();
    std::shared_ptr<VedozoUser> _vedozoUser = std::make_shared<VedozoUser>();
    bool _isVedozoLobbyActive = false;
    bool _hasFirstGamePlayed = false;
    // Until a summary is stored, the race reads as inactive with a remaining time of 0.
    bool _isVedozoActive = false;
    std::int64_t _remainingTime = 0;
    VedozoGameResult _lastWinner;
    std::optional<std::string> _vedozoJoinFamily;
    // Engaged for an enter request whose result is still awaited. It is an optional so that having
    // no request differs from having one that is unfinished.
    std::optional<TaskCompletionSource<bool>> _enterVedozoRequestTcs;
    TimerId _enterRequestTimeout = TimerId::None;

    Event<bool> _onLobbyStateChanged;
    Event<bool, std::int64_t> _onVedozoSummaryChanged;
    Event<> _onUserDataUpdated;
    Event<std::int64_t, std::string> _onOpponentFound;
    Event<> _onMatchMakeCancelled;
    Event<> _onMatchMakeStarted;
    Event<> _onMatchMakeTimeout;
    Event<VedozoGameResult::Result, std::optional<std::string>, std::int64_t, bool> _onGameEnd;
    Event<std::int64_t> _onVedozoTick;
    Event<> _onUnclaimedRewardsAvailable;
    Event<> _onVedozoFinalPrizeAnimStarting;
    Event<> _onVedozoLobbyLeave;
    Event<std::string> _onBuyOptionFailed;
    Event<std::string> _onBuyOptionSucceed;
    Event<std::string, std::int64_t> _onFeelingLuckySucceed;
    Event<> _onFinalPrizeWaitingForClaim;
    Event<> _onVedozoStartResponseError;
};

} // namespace Quadrel::Core
