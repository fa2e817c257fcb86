/*
 * Drives the main screen's reward button, which shows either a collect caption or the time left
 * until the reward can be collected. SetRewardCenter sets the visibility and starts UpdateStatus,
 * which waits for the end of the frame and then draws the claimable state or starts Countdown.
 * Countdown rewrites the caption every second and, when time runs out, makes the button claimable
 * by itself. The handles `_status` and `_countdown` let a newer state replace the older routines.
 */
#include "Core/View/Concrete/RewardCenter/RewardCenterButton.h"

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

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

std::int64_t SecondsTo(DateTime finish)
{
    // The cast drops the fraction: 59.7 s left gives 59, and 0.9 s gives 0, which the callers
    // treat as finished.
    return static_cast<std::int64_t>((finish - DateTime::Now()).TotalSeconds());
}

} // namespace

// The main screen's button

RewardCenterButton::RewardCenterButton(Platform::Component& owner, QQuickItem& item) : _owner(&owner), _item(&item)
{
    Engine::UiButton::Attach(owner.GetNode(), item).AddOnClickListener([this] { Press(); });
    WriteTexts();
    Logger::Info("[RewardCenterButton] awake : {0}", item.isVisible());
}

void RewardCenterButton::WriteTexts()
{
    SetText(Part(_item, "nameText"), Util::Localized("reward_center_button"));
}

void RewardCenterButton::Press()
{
    if (const auto listener = _listener.Lock())
        listener->OnRewardCenterButtonPressed();
}

void RewardCenterButton::SetRewardCenter(bool isEnabled, bool isClaimable, DateTime finishDateTime)
{
    Logger::Info("[MainView]::SetRewardCenter, is enabled : {0} isClaimable : {1} finishDateTime: {2}", isEnabled,
                 isClaimable, finishDateTime.ToString("yyyy-MM-dd HH:mm:ss"));
    Logger::Info("[RewardCenterButton]SetRewardCenterButtonActive active : {0}", isEnabled);
    if (!_item)
        return;
    _item->setVisible(isEnabled);
    // A button shown while its screen is still hidden (on the way in) draws its state all the same, so that it
    // never appears without a caption.
    if (!isEnabled)
        return;
    // A waiting update is dropped, so that of two calls within a frame only the later one is
    // drawn.
    if (_status)
        _owner->StopRoutine(_status);
    _status = _owner->StartRoutine(UpdateStatus(this, isClaimable, finishDateTime));
}

Platform::Routine RewardCenterButton::UpdateStatus(RewardCenterButton* self, bool isClaimable, DateTime finish)
{
    co_await Platform::Wait::EndOfFrame{};
    Logger::Info("[RewardCenterButton]UpdateRewardCenterButtonStatus isClaimable: {0} finishDateTime: {1}", isClaimable,
                 finish.ToString("yyyy-MM-dd HH:mm:ss"));
    if (!self->_item)
        co_return;
    self->_item->setProperty("claimable", isClaimable);
    if (isClaimable) {
        // A countdown still running would overwrite the collect caption with its next tick.
        if (self->_countdown)
            self->_owner->StopRoutine(self->_countdown);
        SetText(Part(self->_item, "label"), Util::Localized("collect"));
        co_return;
    }
    // A reward that is not yet claimable but has under a second left is shown as claimable at
    // once, without a countdown.
    if (SecondsTo(finish) < 1) {
        self->StopCountdown();
        co_return;
    }
    if (self->_countdown)
        self->_owner->StopRoutine(self->_countdown);
    self->_countdown = self->_owner->StartRoutine(Countdown(self, finish));
}

Platform::Routine RewardCenterButton::Countdown(RewardCenterButton* self, DateTime finish)
{
    while (true) {
        const std::int64_t left = SecondsTo(finish);
        if (left < 1) {
            // The handle is cleared first because this routine is the one it refers to; otherwise
            // StopCountdown would stop the routine that is calling it.
            self->_countdown = {};
            self->StopCountdown();
            co_return;
        }
        SetText(Part(self->_item, "label"), GetCountdownDisplayText(left));
        // The time left is worked out from the clock on each pass, so late ticks do not add up to
        // an error.
        co_await Platform::Wait::Seconds{1};
    }
}

void RewardCenterButton::StopCountdown()
{
    if (_countdown)
        _owner->StopRoutine(_countdown);
    _countdown = {};
    SetText(Part(_item, "label"), Util::Localized("collect"));
    if (_item)
        _item->setProperty("claimable", true);
}

std::string RewardCenterButton::Label() const
{
    return TextOf(Part(_item, "label"));
}

bool RewardCenterButton::IsClaimable() const
{
    return _item && _item->property("claimable").toBool();
}

bool RewardCenterButton::IsShown() const
{
    return _item && _item->isVisible();
}

} // namespace Quadrel::Core
