#pragma once

#include "Core/Model/Vedozo/VedozoLadder.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vedozo/IVedozoLobbyListener.h"
#include "Core/View/Interface/Vedozo/IVedozoLobbyView.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <deque>

#include <utility>

namespace Quadrel::Engine {
class RemoteUiImage;
class UiButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

/// The race lobby. Its ladder is a row of step rows made from the QML's `stepTemplate` inside the horizontal list
/// `ladder`, which scrolls under the finger; every row of the race exists, so the frame moves, chests and flags
/// always find their rows. Fields of its QML: `stepTemplate`, `titleText`, `rewardText`, `ladder`, `ladderRow`,
/// `listCover`, `bottomPanel`, `ticketJoinText`, `chipJoinText`, `blocker`, the final chest's `finalPrizeAnimator`
/// with `animatorBackground`, `animatorGlass`, `animatorChest`, `coinParticles` and `coinCrown` and the
/// `finalPrizeStage` that it grows into, the hearts `livesView` (which take `lives` and `total`), and the UiButtons
/// `closeButton`, `rulesButton`, `joinWithTicketButton`, `joinWithChipButton` and `playNowButton`.
class VedozoLobbyView final : public MonoView, public IVedozoLobbyView
{
public:
    static constexpr TimeSpan MoveStartPause = TimeSpan::FromSeconds(0.5);
    static constexpr TimeSpan MovePerStep = TimeSpan::FromSeconds(2);
    static constexpr TimeSpan ChestGlass = TimeSpan::FromSeconds(1.8);
    static constexpr TimeSpan ChestOpening = TimeSpan::FromSeconds(1.2);
    static constexpr TimeSpan ChestHide = TimeSpan::FromSeconds(0.2);
    static constexpr TimeSpan IntroScroll = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan Pulse = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan CountUp = TimeSpan::FromSeconds(0.5);
    static constexpr TimeSpan TooltipShown = TimeSpan::FromSeconds(3);
    /// A frame move that ends on one of the first steps slides the ladder back to its start, in this time.
    static constexpr int ScrollBackRows = 4;
    static constexpr TimeSpan ScrollBack = TimeSpan::FromSeconds(0.5);
    /// The final chest's sequence: the pause, the ladder's slide, the move to the middle, the growth, the coins
    /// before they pour, their pouring and the closing.
    static constexpr TimeSpan FinalPause = TimeSpan::FromSeconds(0.25);
    static constexpr TimeSpan FinalSlide = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan FinalMove = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan FinalGrow = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan CoinsWait = TimeSpan::FromSeconds(3);
    static constexpr TimeSpan CoinsPour = TimeSpan::FromSeconds(6.2);
    static constexpr TimeSpan Closing = TimeSpan::FromSeconds(0.5);
    /// Chests after the second are the final prize's, drawn larger.
    static constexpr int FinalChest = 2;

    void SetListener(Handle<IVedozoLobbyListener> listener) override { _listener = std::move(listener); }
    void FillNotStarted(int totalLifeCount, int totalStepCount, const std::vector<Prize>& prizes,
                        const std::vector<VedozoMoney>& entryFees, std::int64_t finalPrize) override;
    void FillInProgress(const InProgress& race) override;
    void AnimateMultiplyBigReward(std::int64_t prevReward, std::int64_t currentReward) override;
    void MoveProfileTo(int current, int step) override;
    void StartChestOpenAnimForMiniPrize(int chest) override;
    void StartChestOpenAnimForFinalPrize(int step) override;
    void SetPlayButtonInteractable(bool isInteractable) override;
    void OnVedozoPopUpClosed() override;
    void OnVedozoPopUpOpened() override { _isPopupOpen = true; }
    void AnimateScroller() override;
    void LockForSeconds(float seconds) override;
    void SetBlockerActive(bool isActive) override;
    Task<> Hide() override;

    /// What tools and tests read.
    const std::vector<VedozoStepModel>& Rows() const { return _models; }
    /// The row whose frame shows; -1 for none.
    int FrameRow() const;
    bool IsBlockerActive() const;
    bool IsChestShown(int chest) const;
    std::string RewardText() const;
    /// The lives shown: those left and those the race gives.
    std::pair<int, int> Lives() const;
    Engine::UiButton* PlayButton() const { return _play.Get(); }
    Engine::UiButton* TicketJoinButton() const { return _ticketJoin.Get(); }
    Engine::UiButton* ChipJoinButton() const { return _chipJoin.Get(); }
    Engine::UiButton* CloseButton() const { return _close.Get(); }
    Engine::UiButton* RulesButton() const { return _rules.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Row
    {
        QPointer<QQuickItem> Item;
        /// The player's picture in the row's frame.
        Handle<Engine::RemoteUiImage> Picture;
        bool Chest = false;
        int StepCount = -1;
        int MiniPrizeStep = -1;
        bool HasChest = false;
        /// A chest row that carries a bought checkpoint's flag.
        bool IsCheckPointActive = false;
        /// The flag's pop-in, prepared and paused until a popup closes.
        Platform::TweenHandle CheckPointSeq;
        /// The frame's badge animations, paused, in the order they play.
        std::deque<Platform::TweenHandle> WaitingSeq;
        /// Keep a badge animation from being queued twice; each clears when its animation ends.
        bool InsuranceActiveQueued = false, InsuranceUsedQueued = false;
        bool CheckPointActiveQueued = false, CheckPointUsedQueued = false;
        /// The badges are to animate as soon as the frame shows.
        bool AnimateWhenShown = false;
    };

    void BuildRows(const VedozoLadderState& state);
    void FillRow(std::size_t index, const VedozoStepModel& model);
    /// The chest row's checkpoint flag: shown, and popped in later where the checkpoint is new or moved.
    void FillCheckPointFlag(Row& row, QQuickItem& flag, const VedozoStepModel& model);
    /// The frame's badges of a bought insurance and checkpoint, with the animations of a change queued.
    void FillBadges(std::size_t index, const VedozoStepModel& model);
    /// A badge bought before stands at rest; one bought now shows once its pop-in plays.
    void ShowBoughtBadge(std::size_t index, QQuickItem& badge, bool boughtBefore, bool Row::* queued,
                         const char* sprite);
    /// A paused animation of the frame's badge: the badge pops in, or flies up and fades to show it was used.
    Platform::TweenHandle BadgePopIn(QQuickItem& badge, std::size_t index, bool Row::* queued);
    Platform::TweenHandle BadgeUsed(QQuickItem& badge, std::size_t index, bool Row::* queued, const char* usedSprite,
                                    bool fadeBack);
    void SetProfileActive(std::size_t index, bool active);
    void AnimatePurchasedOptions(std::size_t index);
    void AnimateSequences(std::size_t index);
    /// After a popup has closed, or a fill with none open: the pending flag and badge animations play.
    Platform::Routine PopupClosedRoutine();
    void RunPopupClosedRoutine();
    void SetFrame(int stepCount);
    void SetReward(std::int64_t amount);
    void SetLives(int left, int total);
    void StartPulse();
    void StopPulse(bool complete);
    void Report(void (IVedozoLobbyListener::*report)());
    QQuickItem* RowPart(const Row& row, const char* field) const;
    /// Slides the ladder to `x` (its content position) over `duration`.
    void ScrollTo(double x, TimeSpan duration);
    double MaxScroll() const;

    Platform::Routine AfterFill(int frameRow, int dataRow, bool waiting);
    Platform::Routine MoveRoutine(int current, int step);
    Platform::Routine ChestRoutine(int chest);
    Platform::Routine IntroRoutine();
    Platform::Routine FinalPrizeRoutine();
    Platform::Routine LockRoutine(TimeSpan duration);
    /// A touch on a chest row: shows or hides its prize tooltip, which hides itself a while after each touch.
    void OnMiniPrizeClicked(QQuickItem& row);
    Platform::Routine TooltipRoutine(QPointer<QQuickItem> tooltip);

    Handle<IVedozoLobbyListener> _listener;
    Handle<Engine::UiButton> _close, _rules, _ticketJoin, _chipJoin, _play;
    Handle<Platform::Node> _blocker, _cover;
    std::vector<Row> _rows;
    std::vector<VedozoStepModel> _models;
    bool _isPopupOpen = false;
    bool _introPlayed = false;
    Platform::TweenHandle _pulse, _countUp, _scroll;
    Platform::RoutineHandle _afterFill;
    Platform::RoutineHandle _popupClosed;
};

} // namespace Quadrel::Core
