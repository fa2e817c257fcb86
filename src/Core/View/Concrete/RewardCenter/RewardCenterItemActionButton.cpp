/*
 * Shows the action button of a reward card in one of several states, two of which run a countdown.
 * Fill stops the previous countdown, hides both timers, and then sets the state, the caption and
 * whether the button can be pressed. RestCountdown writes inside the button, while BoostCountdown
 * fills a separate timer on the card. Both use the single `_countdown` handle, so at most one is
 * meant to run at a time. The card must contain an `actionButton`, because the constructor
 * attaches to it.
 */
#include "Core/View/Concrete/RewardCenter/RewardCenterItemActionButton.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

#include <QQuickItem>

#include <algorithm>

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

std::int64_t SecondsTo(DateTime finish)
{
    // Whole seconds with the fraction dropped, so the countdowns end as soon as less than one
    // second is left.
    return static_cast<std::int64_t>((finish - DateTime::Now()).TotalSeconds());
}

} // namespace

// A card's button

RewardCenterItemActionButton::RewardCenterItemActionButton(Platform::Component& owner, QQuickItem& card) :
    _owner(&owner), _card(&card), _button(&Engine::UiButton::Attach(owner.GetNode(), *Part(&card, "actionButton")))
{}

void RewardCenterItemActionButton::Stop()
{
    if (_countdown)
        _owner->StopRoutine(_countdown);
    _countdown = {};
}

void RewardCenterItemActionButton::Fill(const ActionButtonViewModel& model)
{
    using enum RewardCenterItemActionType;
    _model = model;
    // Stopping comes before the hiding below; an old routine would show its timer again on its
    // next tick.
    Stop();
    QQuickItem* button = Part(_card, "actionButton");
    SetVisible(Part(_card, "boostTimer"), false);
    SetVisible(Part(button, "countdownText"), false);
    // These defaults hold unless a case changes them, so a button cannot be pressed unless its
    // type allows it and the model agrees.
    bool interactable = false;
    std::string text;
    std::string state = "none";
    switch (model.Type) {
    case CountdownToUseAgain:
        state = "countdown";
        _countdown = _owner->StartRoutine(RestCountdown(this, model.FinishDateTime));
        break;
    case ReadyToWatch:
        state = "watch";
        interactable = model.IsInteractable;
        text = Util::Localized("reward_center_item_watch_ad");
        break;
    case Locked:
        state = "locked";
        text = Util::Localized("reward_center_item_watch_ad_locked");
        break;
    case OpenWithTicket:
        state = "ticket";
        interactable = model.IsInteractable;
        text = Util::LocalizedFormat("reward_center_item_open_with_ticket_x_finished_title",
                                     Util::NumberToString(model.TicketAmount));
        break;
    case Claimed:
        state = "claimed";
        text = Util::LocalizedFormat("reward_center_item_claimed");
        break;
    case RewardActivatedCountdown:
        state = "boost";
        // Without a boost model the button still takes the boost state, but the timer stays
        // hidden.
        if (model.ExpBoostModel)
            _countdown = _owner->StartRoutine(
                BoostCountdown(this, model.ExpBoostModel->StartDateTime(), model.ExpBoostModel->FinishDateTime()));
        break;
    // An unknown type is logged and leaves the button with state "none", no caption and no
    // presses.
    default: Logger::Error("[RewardCenterItemActionButton]::Fill ActionType {0} not found.", int(model.Type));
    }
    if (button) {
        button->setProperty("state", QString::fromStdString(state));
        button->setProperty("ready", interactable);
    }
    // The ticket caption has its own text item. The other item is emptied each time, so no caption
    // from an earlier state remains and Text finds the one in use.
    SetText(Part(button, "actionText"), state == "ticket" ? "" : text);
    SetText(Part(button, "secondActionText"), state == "ticket" ? text : "");
    _button->SetInteractable(interactable);
}

Platform::Routine RewardCenterItemActionButton::RestCountdown(RewardCenterItemActionButton* self, DateTime finish)
{
    QQuickItem* button = Part(self->_card, "actionButton");
    QQuickItem* countdown = Part(button, "countdownText");
    while (true) {
        const std::int64_t left = SecondsTo(finish);
        if (left <= 0) {
            SetText(countdown, "");
            SetVisible(countdown, false);
            // Only the look changes when the rest is over: the button stays unpressable until Fill
            // is called with a new model.
            if (button)
                button->setProperty("state", "waiting");
            co_return;
        }
        SetVisible(countdown, true);
        SetText(countdown, Util::LocalizedFormat("reward_center_item_remaining_time_countdown",
                                                 RewardCenterCountdownText(TimeSpan::FromSeconds(left))));
        co_await Platform::Wait::Seconds{1};
    }
}

Platform::Routine RewardCenterItemActionButton::BoostCountdown(RewardCenterItemActionButton* self, DateTime start,
                                                               DateTime finish)
{
    QQuickItem* timer = Part(self->_card, "boostTimer");
    // At least one second, so that equal start and finish times do not lead to a division by zero
    // below.
    const double total = std::max(1.0, (finish - start).TotalSeconds());
    while (true) {
        const std::int64_t left = SecondsTo(finish);
        if (left <= 0) {
            SetVisible(timer, false);
            co_return;
        }
        SetVisible(timer, true);
        SetText(Part(timer, "timerText"),
                Util::LocalizedFormat("reward_center_item_xp_remaining_time_countdown",
                                      RewardCenterCountdownText(TimeSpan::FromSeconds(left))));
        // The bar fills as time passes: with 150 s left of 600 s it stands at 0.75. Before the
        // start more time is left than the total, and the clamp keeps the bar at 0.
        if (timer)
            timer->setProperty("fill", 1.0 - std::clamp(static_cast<double>(left) / total, 0.0, 1.0));
        co_await Platform::Wait::Seconds{1};
    }
}

bool RewardCenterItemActionButton::IsInteractable() const
{
    return _button->IsInteractable();
}

std::string RewardCenterItemActionButton::Text() const
{
    const QQuickItem* button = Part(_card, "actionButton");
    const std::string first = TextOf(Part(button, "actionText"));
    // At most one of the two captions is filled, so the second is read only when the first is
    // empty.
    return first.empty() ? TextOf(Part(button, "secondActionText")) : first;
}

std::string RewardCenterItemActionButton::CountdownText() const
{
    const QQuickItem* timer = Part(_card, "boostTimer");
    // A visible boost timer takes precedence; otherwise the text comes from the rest countdown
    // inside the button.
    if (timer && timer->isVisible())
        return TextOf(Part(timer, "timerText"));
    return TextOf(Part(Part(_card, "actionButton"), "countdownText"));
}

} // namespace Quadrel::Core
