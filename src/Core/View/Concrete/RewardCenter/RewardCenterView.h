#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterItem.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButton.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButtonListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterView.h"
#include "Core/View/Interface/RewardCenter/RewardCenterItemLook.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QPointF>

#include <memory>
#include <vector>

namespace Quadrel::Core {

/// The reward center screen (RewardCenterView.qml). Fields: `closeButton`, `titleText`, the sticky card `stickyCard`,
/// the row `cardScroller` (a flickable) with the pooled cards `card0`... up to `cardCount`, the footer `footerText`
/// and the stage timer `stageTimer` with `stageTimerText`.
///
/// Cards are taken from the pool by `CreateView` and refilled in place by `UpdateView`; a step that has no card when
/// the screen is refilled (after a restart of the ladder, or a move to a longer stage) has the row built again.
class RewardCenterView final : public MonoView,
                               public IRewardCenterView,
                               public Platform::IBeginDragHandler,
                               public Platform::IDragHandler
{
public:
    static constexpr TimeSpan RowScroll = TimeSpan::FromSeconds(0.3);

    void SetListener(Handle<IRewardCenterListener> listener) override { _listener = std::move(listener); }
    void CreateView(const RewardCenterModel& model) override;
    void UpdateView(const RewardCenterModel& model,
                    const RewardCenterStageStepModel& lastConsumedStageStepModel) override;
    Task<> DoScrollTo(std::int32_t stepId) override;
    void SetBlocker(bool isActive) override;

    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;

    void PressClose();
    const RewardCenterItem& StickyCard() const { return *_sticky; }
    /// The cards in use, the current stage's and then the next stage's, each in creation order.
    std::vector<const RewardCenterItem*> Cards() const;
    /// The card in use of a step of the current stage, or null.
    RewardCenterItem* CurrentStageCard(std::int32_t stepId) const;
    std::string FooterText() const;
    std::string StageTimerText() const;
    /// The room the row leaves after its last card, in layout units.
    int RightInset() const;
    /// Where the reward icon of the first current-stage card with that reward stands on the screen, for the
    /// screen's animations; the origin, with an error logged, when no such card is shown.
    QPointF GetRewardPosition(RewardCenterItemType rewardType) const;
    /// A sound that the screen's animations ask for, played through the listener.
    void PlaySoundEffect(AudioClipType soundType);
    bool IsBlocked() const;

protected:
    void Awake() override;

private:
    void Build(const RewardCenterModel& model);
    void DestroyCards();
    RewardCenterItem* TakeCard();
    void FillSticky(const RewardCenterModel& model, const RewardCenterStageStepModel& lastConsumed);
    void UpdateStageCountdown(DateTime restart);
    void PlaceCards();
    void AdjustRightInset(const RewardCenterModel& model);
    void OnCardPressed(const RewardCenterStageStepModel& step, RewardCenterItemActionType action);
    static Platform::Routine StageCountdown(RewardCenterView* self, DateTime restart);

    Handle<IRewardCenterListener> _listener;
    std::unique_ptr<RewardCenterItem> _sticky;
    std::vector<std::unique_ptr<RewardCenterItem>> _pool;
    std::vector<RewardCenterItem*> _currentStageItemInstances;
    std::vector<RewardCenterItem*> _nextStageItemInstances;
    Platform::RoutineHandle _stageCountdown;
    Platform::TweenHandle _scrollTween;
    std::optional<TaskCompletionSource<>> _scroll;
};

} // namespace Quadrel::Core
