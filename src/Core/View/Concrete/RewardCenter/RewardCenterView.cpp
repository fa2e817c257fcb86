/*
 * Shows a ladder of reward steps as a row of pooled cards beside one sticky card, and hands
 * presses to the listener. Awake builds the sticky card and the pool, so it has to run before
 * CreateView or UpdateView, which use them unchecked. CreateView frees the cards and deals them
 * anew; UpdateView refills the dealt ones in place and falls back to a full rebuild when a step
 * has none. The two stage lists only borrow cards from the pool and hold steps last to first,
 * which PlaceCards turns round for the screen. The stage countdown and the row's scroll run on
 * their own afterwards, each stopped before its successor starts.
 */
#include "Core/View/Concrete/RewardCenter/RewardCenterView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

// The fraction is cut off, so 1.9 seconds left gives 1 and 0.9 gives 0; a moment well past gives a
// negative number.
std::int64_t SecondsTo(DateTime finish)
{
    return static_cast<std::int64_t>((finish - DateTime::Now()).TotalSeconds());
}

} // namespace

// The screen

void RewardCenterView::Awake()
{
    MonoView::Awake();
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
    SetText(OptionalField("titleText"), Util::Localized("reward_center_title"));
    // The row catches the pointer between its cards' buttons, so that a drag over it scrolls it.
    Platform::AddTouchTarget(GetNode(), Field("cardScroller"));
    // The callback holds a plain pointer to the view and goes only to cards that the view itself
    // owns.
    const auto pressed = [this](const RewardCenterStageStepModel& step, RewardCenterItemActionType action) {
        OnCardPressed(step, action);
    };
    // The sticky card stays outside the pool, so TakeCard cannot deal it to a step.
    _sticky = std::make_unique<RewardCenterItem>(*this, Field("stickyCard"), pressed);
    // The layout decides the size of the pool. Without a root item the count is 0, the pool stays
    // empty and TakeCard returns null.
    const int count = Root() ? Root()->property("cardCount").toInt() : 0;
    // A number without a matching card item is skipped, so the pool can end up smaller than the
    // count.
    for (int i = 0; i < count; ++i)
        if (QQuickItem* card = OptionalField(("card" + std::to_string(i)).c_str())) {
            auto item = std::make_unique<RewardCenterItem>(*this, *card, pressed);
            // Cards enter the pool cleared, since TakeCard deals only those not in use.
            item->Clear();
            _pool.push_back(std::move(item));
        }
}

// Nothing to prepare: OnDrag works from each event's own delta and needs no starting point.
void RewardCenterView::OnBeginDrag(const Platform::PointerEvent&) {}

void RewardCenterView::OnDrag(const Platform::PointerEvent& event)
{
    QQuickItem* scroller = OptionalField("cardScroller");
    if (!scroller)
        return;
    // The row moves with the finger, in its own units, and stops at its ends.
    const double pixelsPerUnit = scroller->mapToScene({1, 0}).x() - scroller->mapToScene({0, 0}).x();
    // The scale is the distance in the scene between two points one unit apart. It is a divisor
    // below, so a collapsed row, with a scale of 0, ignores the drag.
    if (pixelsPerUnit <= 0)
        return;
    // The finger takes over from a running DoScrollTo, whose tween would otherwise write its own
    // position over the drag. Killing it also completes the task its caller awaits.
    if (_scrollTween)
        _scrollTween->Kill();
    // Content narrower than the row gives 0 here, which keeps the clamp's upper bound from falling
    // below its lower one.
    const double widest = std::max(0.0, scroller->property("contentWidth").toDouble() - scroller->width());
    // The delta is subtracted because the content follows the finger: at 2 pixels per unit, a drag
    // of 30 pixels to the right lowers contentX by 15 and brings earlier cards into view.
    const double x = scroller->property("contentX").toDouble() - event.Delta.X / pixelsPerUnit;
    scroller->setProperty("contentX", std::clamp(x, 0.0, widest));
}

void RewardCenterView::PressClose()
{
    Logger::Info("[RewardCenterView]::OnCloseButtonPressed");
    // Without a live listener the press is logged and goes no further.
    if (const auto listener = _listener.Lock())
        listener->OnCloseButtonPressed();
}

void RewardCenterView::OnCardPressed(const RewardCenterStageStepModel& step, RewardCenterItemActionType action)
{
    if (const auto listener = _listener.Lock())
        listener->OnActionButtonPressed(step, action);
}

void RewardCenterView::SetBlocker(bool isActive)
{
    // The screen's own input blocker, which its fades lay too.
    MonoView::SetBlocker(isActive);
}

bool RewardCenterView::IsBlocked() const
{
    return IsBlocking();
}

// Returns the first free card without marking it as taken. The caller has to fill it before asking
// again, or the same card comes back.
RewardCenterItem* RewardCenterView::TakeCard()
{
    for (const auto& item : _pool)
        if (!item->IsInUse())
            return item.get();
    Logger::Error("[RewardCenterView] the row has no card left for another step");
    return nullptr;
}

// Frees the cards before emptying the lists, because the lists are the record of which cards were
// dealt. The card objects stay in the pool for the next build.
void RewardCenterView::DestroyCards()
{
    for (RewardCenterItem* item : _currentStageItemInstances)
        item->Clear();
    for (RewardCenterItem* item : _nextStageItemInstances)
        item->Clear();
    _currentStageItemInstances.clear();
    _nextStageItemInstances.clear();
}

void RewardCenterView::CreateView(const RewardCenterModel& model)
{
    Logger::Info("[RewardCenterView]::CreateView");
    // The old cards have to be free first: Build takes from the same pool and appends to the same
    // lists.
    DestroyCards();
    Build(model);
}

// Expects both stage lists to be empty, as DestroyCards leaves them.
void RewardCenterView::Build(const RewardCenterModel& model)
{
    UpdateStageCountdown(model.StageRestartCooldownTime);
    // An empty step takes the place of a consumed one here; after a rebuild, UpdateView fills the
    // sticky card once more with the real one.
    FillSticky(model, {});
    const bool hasNext = model.HasNextStage();
    // The result points into the model's own stages, or is null when no stage has that id.
    const auto stageOf = [&](std::int32_t id) -> const RewardCenterStageModel* {
        const auto found = std::ranges::find_if(model.Stages, [id](const auto& stage) { return stage.StageId == id; });
        return found == model.Stages.end() ? nullptr : &*found;
    };
    const auto create = [&](const RewardCenterStageModel& stage, bool inNext, std::vector<RewardCenterItem*>& into) {
        // Steps are dealt from last to first, so a stage with steps 1, 2, 3 is stored as 3, 2, 1.
        // PlaceCards relies on this order.
        for (auto step = stage.Steps.rbegin(); step != stage.Steps.rend(); ++step) {
            RewardCenterItem* card = TakeCard();
            // With the pool used up, the stage keeps the cards dealt so far.
            if (!card)
                return;
            // A next-stage card is never marked current, even if its step id equals the current
            // one, since ids are compared only within the current stage.
            card->Fill(*step, {.CurrentStepId = model.CurrentStepId,
                               .IsCurrentStep = !inNext && step->StepId == model.CurrentStepId,
                               .IsLastStepInStage = step->StepId == stage.Steps.back().StepId,
                               .IsInNextStage = inNext,
                               .JustConsumed = false,
                               .IsLastStage = inNext ? false : !hasNext,
                               .ExpBoostModel = model.ExpBoostModel});
            into.push_back(card);
        }
    };
    if (hasNext)
        if (const RewardCenterStageModel* next = stageOf(model.CurrentStageId + 1))
            create(*next, true, _nextStageItemInstances);
    if (const RewardCenterStageModel* current = stageOf(model.CurrentStageId))
        create(*current, false, _currentStageItemInstances);
    // Slots are numbered across both stages, so this waits until both lists are complete.
    PlaceCards();
    AdjustRightInset(model);
}

// Works in two passes: the first only checks that the needed steps have cards, the second fills
// them. A missing card is thus found before any card has been changed.
void RewardCenterView::UpdateView(const RewardCenterModel& model,
                                  const RewardCenterStageStepModel& lastConsumedStageStepModel)
{
    Logger::Info("[RewardCenterView]::UpdateView");
    const RewardCenterStageModel* current = model.CurrentStage();
    const bool hasNext = model.HasNextStage();
    const RewardCenterStageModel* next = nullptr;
    for (const auto& stage : model.Stages)
        if (stage.StageId == model.CurrentStageId + 1)
            next = &stage;
    // Matches on the step each card was last filled with, so the lookup reflects the previous
    // build or update.
    const auto cardOf = [](const std::vector<RewardCenterItem*>& cards, std::int32_t stepId) -> RewardCenterItem* {
        const auto found =
            std::ranges::find_if(cards, [stepId](const auto* card) { return card->StepModel().StepId == stepId; });
        return found == cards.end() ? nullptr : *found;
    };
    // A step without a card (the ladder restarted, or the stage grew) cannot be pressed until it has one: the row
    // is built again as on opening.
    bool missing = false;
    // If the row holds steps 3, 2, 1 and the stage now has four, step 4 finds no card and the
    // whole row is rebuilt. The loop runs on after a miss so that each missing step is logged.
    if (current)
        for (const auto& step : current->Steps)
            if (!cardOf(_currentStageItemInstances, step.StepId)) {
                Logger::Error("[RewardCenterView]::UpdateView -- no such step in current stage. StepId: {0}",
                              step.StepId);
                missing = true;
            }
    // Only the first step of the next stage is checked, as it is the only one of that stage
    // refilled below.
    if (hasNext && next && !next->Steps.empty() && !cardOf(_nextStageItemInstances, next->Steps.front().StepId)) {
        Logger::Error("[RewardCenterView]::UpdateView -- no such step in next stage. StepId: {0}",
                      next->Steps.front().StepId);
        missing = true;
    }
    if (missing) {
        Logger::Warn("[RewardCenterView]::UpdateView -- a step has no card; the row is built again");
        DestroyCards();
        Build(model);
        // Build has just filled the sticky card with an empty step, so it is filled again to show
        // whether its own reward was the one consumed.
        FillSticky(model, lastConsumedStageStepModel);
        return;
    }
    UpdateStageCountdown(model.StageRestartCooldownTime);
    FillSticky(model, lastConsumedStageStepModel);
    // The lookup result is used without a null check: the first pass has already returned if any
    // of these steps lacked a card.
    if (current)
        for (const auto& step : current->Steps)
            cardOf(_currentStageItemInstances, step.StepId)
                ->Fill(step, {.CurrentStepId = model.CurrentStepId,
                              .IsCurrentStep = step.StepId == model.CurrentStepId,
                              .IsLastStepInStage = step.StepId == current->Steps.back().StepId,
                              .IsInNextStage = false,
                              .JustConsumed = step.StepId == lastConsumedStageStepModel.StepId,
                              .IsLastStage = !hasNext,
                              .ExpBoostModel = model.ExpBoostModel});
    if (hasNext && next && !next->Steps.empty()) {
        const auto& first = next->Steps.front();
        cardOf(_nextStageItemInstances, first.StepId)
            ->Fill(first, {.CurrentStepId = model.CurrentStepId,
                           .IsCurrentStep = false,
                           .IsLastStepInStage = first.StepId == next->Steps.back().StepId,
                           .IsInNextStage = true,
                           .JustConsumed = false,
                           .IsLastStage = false,
                           .ExpBoostModel = model.ExpBoostModel});
    }
    // On the last stage there is nothing to lead on to, so cards whose reward is the next stage
    // leave the row along with any next-stage cards.
    if (!hasNext) {
        // Walking backwards goes well with erasing: erase returns the position after the removed
        // card, and the decrement then lands on the one before it. Removing index 2 of 4 continues
        // at index 1.
        for (auto card = _currentStageItemInstances.end(); card != _currentStageItemInstances.begin();) {
            --card;
            // The card is cleared before its pointer is erased, so that it returns to the pool as
            // free.
            if ((*card)->StepModel().RewardType == RewardCenterItemType::NextStage) {
                (*card)->Clear();
                card = _currentStageItemInstances.erase(card);
            }
        }
        for (RewardCenterItem* card : _nextStageItemInstances)
            card->Clear();
        _nextStageItemInstances.clear();
    }
    PlaceCards();
    AdjustRightInset(model);
}

// The sticky card counts as consumed only when both id and reward type match; a ladder step that
// shares its id but carries another reward does not trigger it.
void RewardCenterView::FillSticky(const RewardCenterModel& model, const RewardCenterStageStepModel& lastConsumed)
{
    _sticky->Fill(model.StickyReward, {.CurrentStepId = model.CurrentStepId,
                                       .IsCurrentStep = true,
                                       .IsLastStepInStage = false,
                                       .IsInNextStage = false,
                                       .JustConsumed = lastConsumed.StepId == model.StickyReward.StepId &&
                                                       lastConsumed.RewardType == RewardCenterItemType::StickyItem,
                                       .IsLastStage = !model.HasNextStage(),
                                       .ExpBoostModel = model.ExpBoostModel});
}

void RewardCenterView::PlaceCards()
{
    // The row reads left to right: the current stage's steps in order, then the next stage's.
    std::vector<RewardCenterItem*> ordered(_currentStageItemInstances.rbegin(), _currentStageItemInstances.rend());
    // With the current stage stored as 3, 2, 1 and the next as 5, 4, the slots 0 to 4 show steps
    // 1, 2, 3, 4, 5.
    ordered.insert(ordered.end(), _nextStageItemInstances.rbegin(), _nextStageItemInstances.rend());
    // A card whose item is gone is skipped but still uses up its slot number.
    for (std::size_t i = 0; i < ordered.size(); ++i)
        if (QQuickItem* card = ordered[i]->Item())
            card->setProperty("slot", static_cast<int>(i));
    if (QQuickItem* scroller = OptionalField("cardScroller"))
        scroller->setProperty("cardsShown", static_cast<int>(ordered.size()));
}

void RewardCenterView::AdjustRightInset(const RewardCenterModel& model)
{
    // With a next stage its cards follow at once; the last stage leaves room to the right of its last card, past
    // whatever the screen's right edge hides.
    int inset = 50;
    if (!model.HasNextStage()) {
        const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
        const Platform::Rect safe = camera.ScreenSafeArea();
        // The safe area's right edge is its X plus its width. On a screen 2400 wide with a safe
        // area from 100 and 2200 wide, 100 is hidden on the right and the inset becomes 300.
        inset = static_cast<int>(camera.ScreenSize().X - (safe.Width + safe.X)) + 200;
    }
    if (QQuickItem* scroller = OptionalField("cardScroller"))
        scroller->setProperty("rightInset", inset);
}

// Stops the running countdown first, or two routines would write to the same labels. A restart
// time that is not in the future shows the closing text and hides the timer at once.
void RewardCenterView::UpdateStageCountdown(DateTime restart)
{
    if (_stageCountdown)
        StopRoutine(_stageCountdown);
    _stageCountdown = {};
    if (restart > DateTime::Now()) {
        SetText(OptionalField("footerText"), Util::Localized("reward_center_footer_desc_countdown"));
        SetVisible(OptionalField("stageTimer"), true);
        _stageCountdown = StartRoutine(StageCountdown(this, restart));
        return;
    }
    SetText(OptionalField("footerText"), Util::Localized("reward_center_footer_desc_continue"));
    SetVisible(OptionalField("stageTimer"), false);
}

// Reads the clock anew on each tick instead of counting down, so late frames add no drift.
Platform::Routine RewardCenterView::StageCountdown(RewardCenterView* self, DateTime restart)
{
    while (true) {
        const std::int64_t left = SecondsTo(restart);
        // Ends once less than a full second is left, in the same state that UpdateStageCountdown
        // sets for a time already past.
        if (left <= 0) {
            SetVisible(self->OptionalField("stageTimer"), false);
            SetText(self->OptionalField("footerText"), Util::Localized("reward_center_footer_desc_continue"));
            co_return;
        }
        SetText(self->OptionalField("stageTimerText"), Util::FormatFullHours(TimeSpan::FromSeconds(left)));
        co_await Platform::Wait::Seconds{1};
    }
}

// The returned task completes when the scroll ends or is killed, or at once when there is no card
// to go to or the row already stands there.
Task<> RewardCenterView::DoScrollTo(std::int32_t stepId)
{
    Logger::Info("[RewardCenterView]::DoScrollTo -- stepId: {0}]", stepId);
    if (_scrollTween)
        _scrollTween->Kill();
    // Releases whoever awaits the previous scroll. Killing its tween may have done so already,
    // which the Try form tolerates.
    if (_scroll)
        _scroll->TrySetResult();
    _scroll.emplace();
    const Task<> done = _scroll->GetTask();
    QQuickItem* scroller = OptionalField("cardScroller");
    Logger::Info("[RewardCenterView]::DoScrollTo -- Current Stage item count : {0}]",
                 _currentStageItemInstances.size());
    const RewardCenterItem* card = CurrentStageCard(stepId);
    if (!card || !scroller || !card->Item()) {
        Logger::Warn("[RewardCenterView]::DoScrollTo -- no such item stepId: {0}]", stepId);
        _scroll->TrySetResult();
        return done;
    }
    // Card positions and the content width are read next, and newly assigned slots may not have
    // been laid out yet.
    Platform::LayOutNow(*scroller);
    // For a card 200 wide at 600, the target is 600 - 240 = 360, which puts the card 240 units
    // from the row's left edge. Near either end the clamp wins.
    const double widest = std::max(0.0, scroller->property("contentWidth").toDouble() - scroller->width());
    // The step's card stands second from the left, with the step before it still in sight.
    const double target = std::clamp(card->Item()->x() - card->Item()->width() * 1.2, 0.0, widest);
    const double from = scroller->property("contentX").toDouble();
    // Less than half a unit away counts as arrived, which spares a tween without visible movement.
    if (std::abs(from - target) < 0.5) {
        _scroll->TrySetResult();
        return done;
    }
    // The row's item can be destroyed while the tween runs; the guarded pointer then turns null
    // and the step does nothing.
    QPointer<QQuickItem> row(scroller);
    _scrollTween = Platform::Tweens::Value(this, 0, 1, RowScroll.TotalSeconds(), [row, from, target](float t) {
        if (row)
            row->setProperty("contentX", from + (target - from) * t);
    });
    _scrollTween->SetEase(Platform::Ease::OutQuad);
    // Both endings complete the task. Each callback keeps its own copy of the source, so a later
    // scroll that replaces the member cannot be completed by this one.
    _scrollTween->OnComplete([scroll = *_scroll] { scroll.TrySetResult(); });
    _scrollTween->OnKill([scroll = *_scroll] { scroll.TrySetResult(); });
    return done;
}

std::vector<const RewardCenterItem*> RewardCenterView::Cards() const
{
    std::vector<const RewardCenterItem*> cards(_currentStageItemInstances.begin(), _currentStageItemInstances.end());
    cards.insert(cards.end(), _nextStageItemInstances.begin(), _nextStageItemInstances.end());
    return cards;
}

RewardCenterItem* RewardCenterView::CurrentStageCard(std::int32_t stepId) const
{
    const auto found = std::ranges::find_if(_currentStageItemInstances, [stepId](const RewardCenterItem* card) {
        return card->StepModel().StepId == stepId;
    });
    return found == _currentStageItemInstances.end() ? nullptr : *found;
}

std::string RewardCenterView::FooterText() const
{
    return TextOf(OptionalField("footerText"));
}

QPointF RewardCenterView::GetRewardPosition(RewardCenterItemType rewardType) const
{
    // The list runs from the last step to the first, so of two cards with the same reward the
    // later step is found. A match without an icon is passed over and the search goes on.
    for (const RewardCenterItem* card : _currentStageItemInstances)
        if (card->StepModel().RewardType == rewardType)
            if (const QQuickItem* icon = Part(card->Item(), "rewardIcon"))
                return icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2));
    Logger::Error("[RewardCenterView]::GetRewardPosition -- no such item: {0}", Runtime::EnumName(rewardType));
    return {};
}

void RewardCenterView::PlaySoundEffect(AudioClipType soundType)
{
    if (const auto listener = _listener.Lock())
        listener->PlaySound(soundType);
}

int RewardCenterView::RightInset() const
{
    const QQuickItem* scroller = OptionalField("cardScroller");
    return scroller ? scroller->property("rightInset").toInt() : 0;
}

// The countdown hides the timer without emptying its label, so visibility is checked first and a
// hidden timer gives an empty text.
std::string RewardCenterView::StageTimerText() const
{
    const QQuickItem* timer = OptionalField("stageTimer");
    return timer && timer->isVisible() ? TextOf(OptionalField("stageTimerText")) : "";
}

} // namespace Quadrel::Core
