#pragma once

#include "Core/Model/Vedozo/VedozoRecords.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vedozo/IVedozoLobbyListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The race lobby: the ladder of steps with a chest after every step that carries a prize, the final prize, the join
/// buttons before the player has joined and the play button after, and the profile frame on the player's step. It
/// animates what the controller asks for and reports the ends of the animations; rows are 0-based steps.
class IVedozoLobbyView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVedozoLobbyListener> listener) = 0;
    virtual void FillNotStarted(int totalLifeCount, int totalStepCount, const std::vector<Prize>& prizes,
                                const std::vector<VedozoMoney>& entryFees, std::int64_t finalPrize) = 0;
    struct InProgress
    {
        int TotalLifeCount = 0;
        /// The lives the player has left of `TotalLifeCount`.
        int LifeCount = 0;
        int TotalStepCount = 0;
        std::vector<Prize> Prizes;
        int CollectedPrizeCount = 0;
        std::int64_t FinalPrize = 0;
        int CurrentStep = 0;
        PurchasedOptions Purchased;
        CheckPointState PrevCheckPoint = CheckPointState::InActive;
        CheckPointState CheckPoint = CheckPointState::InActive;
        InsuranceState PrevInsurance = InsuranceState::InActive;
        InsuranceState Insurance = InsuranceState::InActive;
        std::string PictureUrl;
        bool IsWaitingForMiniPrizeClaim = false;
        /// The step to which the frame was last animated.
        int FrameStepCountOnPref = 1;
    };
    virtual void FillInProgress(const InProgress& race) = 0;
    /// Counts the final prize up.
    virtual void AnimateMultiplyBigReward(std::int64_t prevReward, std::int64_t currentReward) = 0;
    /// Moves the frame from row `current` to row `step`; reports the end even when a row is missing.
    virtual void MoveProfileTo(int current, int step) = 0;
    /// Opens the chest of that number along the ladder; reports the end even when no such chest is shown.
    virtual void StartChestOpenAnimForMiniPrize(int chest) = 0;
    /// Lifts the final chest out of the ladder and opens it; reports the end even when the chest is not shown.
    virtual void StartChestOpenAnimForFinalPrize(int step) = 0;
    virtual void SetPlayButtonInteractable(bool isInteractable) = 0;
    /// A race popup closed: the held badge and flag animations play.
    virtual void OnVedozoPopUpClosed() = 0;
    virtual void OnVedozoPopUpOpened() = 0;
    /// The intro scroll over the ladder, once per view.
    virtual void AnimateScroller() = 0;
    /// Keeps the play button from taking presses for `seconds`.
    virtual void LockForSeconds(float seconds) = 0;
    virtual void SetBlockerActive(bool isActive) = 0;
};

} // namespace Quadrel::Core
