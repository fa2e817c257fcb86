#pragma once

#include "Core/Model/Vedozo/VedozoGameResult.h"
#include "Core/Model/Vedozo/VedozoRecords.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quadrel::Core {

struct TablePlayer;

/// The client's model of the tournament race: the race definition and the player's state as the game server last sent
/// them, whether a race runs and for how long, whether its lobby is the current one, and the last race game's result.
/// The message handlers write it; the screens read it and follow its events.
class IVedozoService : public virtual Object
{
public:
    virtual Event<bool>& OnLobbyStateChanged() = 0;
    /// (isActive, remaining seconds); -1 when the race timer ran out.
    virtual Event<bool, std::int64_t>& OnVedozoSummaryChanged() = 0;
    virtual Event<>& OnUserDataUpdated() = 0;
    virtual Event<std::int64_t, std::string>& OnOpponentFound() = 0;
    virtual Event<>& OnMatchMakeCancelled() = 0;
    virtual Event<>& OnMatchMakeStarted() = 0;
    virtual Event<>& OnMatchMakeTimeout() = 0;
    /// (result, winner's name, winner's uid, winner holds the crown).
    virtual Event<VedozoGameResult::Result, std::optional<std::string>, std::int64_t, bool>& OnGameEnd() = 0;
    virtual Event<std::int64_t>& OnVedozoTick() = 0;
    virtual Event<>& OnUnclaimedRewardsAvailable() = 0;
    virtual Event<>& OnVedozoFinalPrizeAnimStarting() = 0;
    virtual Event<>& OnVedozoLobbyLeave() = 0;
    virtual Event<std::string>& OnBuyOptionFailed() = 0;
    virtual Event<std::string>& OnBuyOptionSucceed() = 0;
    virtual Event<std::string, std::int64_t>& OnFeelingLuckySucceed() = 0;
    virtual Event<>& OnFinalPrizeWaitingForClaim() = 0;
    virtual Event<>& OnVedozoStartResponseError() = 0;

    virtual bool IsVedozoLobbyActive() const = 0;
    /// Raises `OnLobbyStateChanged` on every write, also when the value stays.
    virtual void SetVedozoLobbyActive(bool value) = 0;
    virtual bool IsVedozoActive() const = 0;
    /// Seconds left on the race timer as of its last tick.
    virtual std::int64_t RemainingTime() const = 0;
    virtual UserStatus VedozoUserStatus() const = 0;
    /// How the player last asked to enter: "lobby" or "popup".
    virtual const std::optional<std::string>& VedozoJoinFamily() const = 0;
    virtual void SetVedozoJoinFamily(std::optional<std::string> family) = 0;
    virtual const VedozoGameResult& LastWinner() const = 0;
    /// Step prizes the player put into the final prize instead of taking them.
    virtual int GetMiniPrizeRejectCount() const = 0;
    virtual std::string GetTrackingAttribute() const = 0;
    /// The one race definition and player state of the app; screens may read and, after a purchase, edit them.
    virtual std::shared_ptr<VedozoData> GetVedozoData() const = 0;
    virtual std::shared_ptr<VedozoUser> GetVedozoUserData() const = 0;
    /// In the race and climbing: statuses 1 to 4.
    virtual bool HasUserJoinedVedozoRace() const = 0;
    virtual void SetVedozoSummary(bool isActive, std::int64_t remaining) = 0;
    /// Takes the race definition of an enter reply.
    virtual void SetVedozoData(const VedozoData& data) = 0;
    /// Plays the chip fly-in of a claimed step prize and forgets the unclaimed rewards, which the callers have read.
    virtual void ClaimMiniPrize(std::int64_t prize) = 0;
    virtual int IsInsuranceActive() const = 0;
    virtual int IsInsuranceUsed() const = 0;
    virtual int IsCheckpointActive() const = 0;
    /// Always 0: the live value is `RemainingTime`.
    virtual std::int64_t GetVedozoRaceRemainingTime() const = 0;
    virtual int GetVedozoRaceId() const = 0;
    virtual int GetVedozoUserSegment() const = 0;
    virtual int GetTotalRetryCount() const = 0;
    virtual int GetTotalInsuranceCount() const = 0;
    virtual int GetVedozoLoseCount() const = 0;
    virtual void InvokeVedozoStartResponseError() = 0;
    /// A status message: the user data, and its unclaimed rewards when it carries any.
    virtual void UpdateVedozoUserStatus(const VedozoUser& update) = 0;
    /// Takes the player's state of a message whole; absent values overwrite. The unclaimed rewards stay.
    virtual void SetVedozoUserData(const VedozoUser& update) = 0;
    virtual void LeaveVedozoLobby() = 0;
    virtual void StartMatchMake() = 0;
    virtual void CancelMatchMake() = 0;
    virtual void MatchMakeTimeout() = 0;
    virtual void FindOpponent(const std::vector<std::pair<std::int64_t, std::string>>& players) = 0;
    virtual void GameEnd(VedozoGameResult::Result gameResult, std::int64_t winnerUid,
                         const std::vector<std::shared_ptr<TablePlayer>>& players) = 0;
    virtual void BuyOptionFailed(const std::string& boughtType) = 0;
    virtual void BuyOptionSucceed(const std::string& boughtType) = 0;
    virtual void BuyFeelingLuckySucceed(const std::string& boughtType, std::int64_t finalPrize) = 0;
    /// Joined unless not started or lost; a status the client does not know counts as joined.
    virtual bool IsUserJoinedVedozo() const = 0;
    /// The chip entry of the final prize.
    virtual std::optional<VedozoMoney> GetFinalPrize() const = 0;
    /// The first multiplier offer's factor, 1 without an offer.
    virtual float GetFeelingLuckyMultiplier() const = 0;
    virtual void StartVedozoFinalPrizeAnim() = 0;
    virtual void FinalPrizeWaitingForClaim() = 0;
    /// True once per user and device, outside a running race; asking uses it up.
    virtual bool IsVedozoTutorialAvailable() = 0;
    virtual void SetStatistics(std::optional<VedozoStatistics> stats) = 0;
    /// Sends the enter request unless one is pending, whose task it then shares. True when the race data came;
    /// false when no reply came in time.
    virtual Task<bool> EnterVedozoRequest() = 0;
};

} // namespace Quadrel::Core
