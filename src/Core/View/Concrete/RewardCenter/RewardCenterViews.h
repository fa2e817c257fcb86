#pragma once

#include <QPointF>

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButton.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButtonListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterView.h"
#include "Core/View/Interface/RewardCenter/RewardCenterItemLook.h"
#include "Platform/Scene/Pointer.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// A card's action button (parts of RewardCenterCard.qml): `actionButton` (a button with `state` and `actionText`,
/// `secondActionText`, `countdownText`) and the boost timer `boostTimer` with `timerText` and `fill`. Its countdowns
/// tick once a second on the screen's frames until they reach zero or the button is filled again.
class RewardCenterItemActionButton
{
public:
    RewardCenterItemActionButton(Platform::Component& owner, QQuickItem& card);

    void Fill(const ActionButtonViewModel& model);
    const ActionButtonViewModel& Model() const { return _model; }
    Engine::UiButton& Button() const { return *_button; }
    bool IsInteractable() const;
    std::string Text() const;
    std::string CountdownText() const;

private:
    static Platform::Routine RestCountdown(RewardCenterItemActionButton* self, DateTime finish);
    static Platform::Routine BoostCountdown(RewardCenterItemActionButton* self, DateTime start, DateTime finish);
    void Stop();

    Platform::Component* _owner;
    QPointer<QQuickItem> _card;
    Engine::UiButton* _button;
    ActionButtonViewModel _model;
    Platform::RoutineHandle _countdown;
};

/// One card of the row (RewardCenterCard.qml): title, reward icon, arrow towards the next card and the action
/// button. It decides what it shows from its step and its place on the ladder and reports a press with its step.
class RewardCenterItem
{
public:
    using Pressed = std::function<void(const RewardCenterStageStepModel&, RewardCenterItemActionType)>;

    RewardCenterItem(Platform::Component& owner, QQuickItem& card, Pressed pressed);

    void Fill(const RewardCenterStageStepModel& step, const RewardCenterItemPlace& place);
    void Clear();
    void Press();

    const RewardCenterStageStepModel& StepModel() const { return _step; }
    RewardCenterItemActionType ActionType() const { return _look.Button.Type; }
    const RewardCenterItemLook& Look() const { return _look; }
    const RewardCenterItemActionButton& ActionButton() const { return *_button; }
    QQuickItem* Item() const { return _card; }
    bool IsInUse() const { return _inUse; }

private:
    QPointer<QQuickItem> _card;
    std::unique_ptr<RewardCenterItemActionButton> _button;
    Pressed _pressed;
    RewardCenterStageStepModel _step;
    RewardCenterItemLook _look;
    Platform::TweenHandle _arrowFade;
    bool _inUse = false;
};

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

/// The main screen's reward-center button (a part of MainView.qml, `rewardCenterButton`, with `label` and
/// `claimable`).
class RewardCenterButton final : public IRewardCenterButton
{
public:
    RewardCenterButton(Platform::Component& owner, QQuickItem& item);

    void SetListener(Handle<IRewardCenterButtonListener> listener) override { _listener = std::move(listener); }
    void SetRewardCenter(bool isEnabled, bool isClaimable, DateTime finishDateTime) override;

    std::string Label() const;
    bool IsClaimable() const;
    bool IsShown() const;
    void Press();

private:
    static Platform::Routine UpdateStatus(RewardCenterButton* self, bool isClaimable, DateTime finish);
    static Platform::Routine Countdown(RewardCenterButton* self, DateTime finish);
    void StopCountdown();

    Platform::Component* _owner;
    QPointer<QQuickItem> _item;
    Handle<IRewardCenterButtonListener> _listener;
    Platform::RoutineHandle _status;
    Platform::RoutineHandle _countdown;
};

/// The reward center's looks, by view name.
std::vector<ViewRefPair> RewardCenterViews();

} // namespace Quadrel::Core
