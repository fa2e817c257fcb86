#include "Core/View/Concrete/Campaign/SpecialOfferProxyButton.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Component.h"
#include "Runtime/IClock.h"

#include <QQuickItem>

#include <algorithm>

namespace Quadrel::Core {

namespace {

using namespace ItemParts;

/// The offer kinds that the button has an icon for.
bool HasIcon(OfferType offer)
{
    return offer == OfferType::DailyBonus || offer == OfferType::Campaign;
}

/// The clock's time at its last whole second.
TimeSpan WholeSecondOf(TimeSpan elapsed)
{
    return TimeSpan::FromTicks(elapsed.Ticks() - elapsed.Ticks() % TimeSpan::TicksPerSecond);
}

} // namespace

SpecialOfferProxyButton::SpecialOfferProxyButton(Platform::Component& owner, QQuickItem& item) :
    _owner(&owner), _item(&item)
{
    Engine::UiButton::Attach(owner.GetNode(), item).AddOnClickListener([this] { Press(); });
}

void SpecialOfferProxyButton::SetShown(bool shown)
{
    if (_item)
        _item->setVisible(shown);
    if (!shown)
        StopCountdown();
}

void SpecialOfferProxyButton::SetDrawn(bool drawn)
{
    const bool comesBack = drawn && !_drawn;
    _drawn = drawn;
    // The countdown has counted the present second already: it shows what it last counted.
    if (comesBack && _countdown)
        ShowTime(_remaining + 1);
}

void SpecialOfferProxyButton::ShowTime(std::int64_t seconds)
{
    if (!_time)
        if (QQuickItem* duration = Part(_item, "durationText"))
            _time.emplace(*duration);
    // Whole days count as hours: a day and an hour left reads 25:00:00.
    if (_time)
        _time->Show(Util::FormatFullHours(TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

void SpecialOfferProxyButton::SetCurrentOffer(const OfferData& offer)
{
    _currentOfferData = offer;
    _currentOffer = offer.Offer;
    SetCampaignStatus(true, std::max(offer.Proxy.ExpireTime - DateTime::Now(), TimeSpan::Zero()));
}

void SpecialOfferProxyButton::StopCountdown()
{
    if (_countdown)
        _owner->StopRoutine(_countdown);
    _countdown = {};
}

void SpecialOfferProxyButton::SetCampaignStatus(bool isActive, TimeSpan left)
{
    const std::int64_t remaining = left.WholeSeconds();
    StopCountdown();
    _time.reset();
    if (!_item)
        return;
    if (!isActive || !HasIcon(_currentOffer)) {
        _item->setVisible(false);
        return;
    }
    _item->setVisible(true);
    _item->setProperty("offer", QString::fromStdString(EnumName(_currentOffer)));
    QQuickItem* duration = Part(_item, "durationText");
    _remaining = remaining;
    if (remaining < 1) {
        if (duration)
            duration->setVisible(_currentOffer == OfferType::DailyBonus);
        if (_currentOffer == OfferType::DailyBonus)
            SetText(duration, Util::Localized("collect"));
    } else {
        if (duration)
            duration->setVisible(true);
        _countdown = _owner->StartRoutine(Countdown(this, left));
    }
    const bool daily = _currentOffer == OfferType::DailyBonus;
    SetText(Part(_item, "nameText"), Util::Localized(daily ? "bonus_chip" : "campaign_button_text"));
    // The first count has already taken its second off, so one second left counts as claimable.
    _item->setProperty("claimable", daily && _remaining < 1);
}

Platform::Routine SpecialOfferProxyButton::Countdown(SpecialOfferProxyButton* self, TimeSpan left)
{
    // Each step reads the clock rather than counting frames: game time loses what a stalled frame goes over its
    // longest step, and the offer ends when the campaign says, however the frames came meanwhile. The steps fall on
    // the clock's whole seconds, where the timer rhythm beats too, so that every countdown on screen changes in the
    // same frame. A step shows the time from its whole second to the end, never from the moment the count began:
    // a count begun again for the same end, as the screen's return does, shows the same seconds as the one before.
    const TimeSpan start = Clock::Current().Elapsed();
    const TimeSpan end = start + left;
    const TimeSpan origin = WholeSecondOf(start);
    QQuickItem* duration = Part(self->_item, "durationText");
    while (true) {
        const TimeSpan second = WholeSecondOf(std::max(origin, Clock::Current().Elapsed()));
        const std::int64_t seconds = (end - second).FloorSeconds();
        if (seconds < 0) {
            if (duration)
                duration->setVisible(false);
            co_return;
        }
        if (self->_drawn)
            self->ShowTime(seconds);
        self->_remaining = seconds - 1;
        co_await Platform::Wait::NextWholeSecond{};
    }
}

void SpecialOfferProxyButton::Press()
{
    if (const auto listener = _listener.Lock())
        listener->OnSpecialOfferButtonPressed(_currentOfferData.GetCampaignId());
}

std::string SpecialOfferProxyButton::Caption() const
{
    const QQuickItem* name = Part(_item, "nameText");
    return name ? name->property("text").toString().toStdString() : "";
}

std::string SpecialOfferProxyButton::Duration() const
{
    const QQuickItem* duration = Part(_item, "durationText");
    return duration && duration->isVisible() ? duration->property("text").toString().toStdString() : "";
}

bool SpecialOfferProxyButton::IsClaimable() const
{
    return _item && _item->property("claimable").toBool();
}

bool SpecialOfferProxyButton::IsShown() const
{
    return _item && _item->isVisible();
}

} // namespace Quadrel::Core
