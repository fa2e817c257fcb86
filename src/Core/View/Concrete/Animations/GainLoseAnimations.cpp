/*
 * Plays the gain and loss bursts over a seat and the pop of a two-digit multiplier. A burst drives
 * its QML item through one progress tween and raises an event at the halfway mark and another at
 * the end. The holder view owns four bursts, starts the one a model names and passes their events
 * on to the callbacks of the latest Animate call. The multiplier changes its digits in the middle
 * of a scale sequence, or at once through Show.
 */
#include "Core/View/Concrete/Animations/GainLoseAnimations.h"

#include "Core/Utils/Util.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Tween/Tweens.h"

#include <algorithm>
#include <limits>

namespace Quadrel::Core {

namespace {

// Indexed by the value of GameProfileGainLoseType, so the order must match the enum: GainTicket is
// 2 and picks "gainTicket".
constexpr std::array<const char*, 4> BurstFields{"gainCoin", "loseCoin", "gainTicket", "loseTicket"};

// The item is held weakly: once it is destroyed, the tween reads 0 and writes nothing.
Platform::TweenHandle ScaleTo(const Object* owner, const QPointer<QQuickItem>& item, float to, double seconds)
{
    return Platform::Tweens::To<float>(
        owner, [item] { return item ? static_cast<float>(item->scale()) : 0.f; },
        [item](const float& scale) {
            if (item)
                item->setScale(scale);
        },
        to, seconds, [](float from, float end, float t) { return from + (end - from) * t; });
}

} // namespace

std::string GainLoseAmountText(std::int64_t amount)
{
    // The smallest value has no positive counterpart: it shows as the largest.
    const std::int64_t magnitude = amount == std::numeric_limits<std::int64_t>::min()
                                       ? std::numeric_limits<std::int64_t>::max()
                                       : (amount < 0 ? -amount : amount);
    return (amount > 0 ? "+" : "-") + Util::ChipFormat(magnitude, false, false);
}

GameProfileGainLoseAnimation::GameProfileGainLoseAnimation(QQuickItem& item) : _item(&item)
{
    _item->setVisible(false);
}

// The clip's progress callback holds a plain `this`, so the clip must not outlive the object.
GameProfileGainLoseAnimation::~GameProfileGainLoseAnimation()
{
    if (_clip)
        _clip->Kill();
}

// Calling this during a burst restarts it from 0 with the new amount, and no end is raised for the
// one cut off. With the item gone it returns 0 and starts nothing.
double GameProfileGainLoseAnimation::Animate(std::int64_t amount)
{
    if (!_item)
        return 0;
    _isAnimating = true;
    _userInfoMarkPassed = false;
    Platform::SetPlainText(Platform::FieldOf(*_item, "amountText"), GainLoseAmountText(amount));
    _item->setProperty("progress", 0.0);
    _item->setVisible(true);
    if (_clip)
        _clip->Kill();
    _clip = Platform::Tweens::Value(this, 0, 1, ClipLength, [this](float progress) {
        if (_item)
            _item->setProperty("progress", progress);
        // Frames rarely hit the mark exactly, so the first one at or past it counts: progress 0.49
        // is 0.784 s and too early, 0.52 is 0.832 s and fires. The flag keeps later frames from
        // firing again.
        if (!_userInfoMarkPassed && progress * ClipLength >= UserInfoMark)
            OnUserInfoUpdated();
    });
    _clip->OnComplete(Weak(this, [this] { OnAnimationEnded(); }));
    return ClipLength;
}

std::string GameProfileGainLoseAnimation::AmountText() const
{
    return _item ? Platform::FieldOf(*_item, "amountText").property("text").toString().toStdString() : std::string();
}

void GameProfileGainLoseAnimation::OnUserInfoUpdated()
{
    _userInfoMarkPassed = true;
    if (_isAnimating)
        OnUserInfoUpdatedEvent.RaiseGuarded();
}

// Reached from the clip's completion and from Clear; the flag lets only the first of them through.
// It drops before the event is raised, so a handler that calls Clear does not raise the event
// again.
void GameProfileGainLoseAnimation::OnAnimationEnded()
{
    if (!_isAnimating)
        return;
    _isAnimating = false;
    if (_item)
        _item->setVisible(false);
    OnAnimationFinished.RaiseGuarded();
}

void GameProfileGainLoseAnimation::Clear()
{
    if (_clip)
        std::exchange(_clip, nullptr)->Kill();
    OnAnimationEnded();
}

GameProfileGainLoseAnimationView::GameProfileGainLoseAnimationView(QQuickItem& holder) : _holder(&holder)
{
    for (std::size_t i = 0; i < BurstFields.size(); ++i) {
        _bursts[i] = New<GameProfileGainLoseAnimation>(Platform::FieldOf(holder, BurstFields[i]));
        _subscriptions.Add(_bursts[i]->OnAnimationFinished, this, &GameProfileGainLoseAnimationView::OnBurstFinished);
        _subscriptions.Add(_bursts[i]->OnUserInfoUpdatedEvent, this,
                           &GameProfileGainLoseAnimationView::OnBurstUserInfoUpdated);
    }
}

GameProfileGainLoseAnimationView::~GameProfileGainLoseAnimationView() = default;

GameProfileGainLoseAnimation* GameProfileGainLoseAnimationView::Burst(GameProfileGainLoseType type) const
{
    // A negative value becomes a huge unsigned one, so the single comparison rejects both ends of
    // the range.
    const auto index = static_cast<std::size_t>(type);
    return index < _bursts.size() ? _bursts[index].get() : nullptr;
}

void GameProfileGainLoseAnimationView::Animate(const GameProfileGainLoseModel& model,
                                               std::function<void()> onAnimationFinished, double& animLength,
                                               std::function<void()> onUserInfoUpdated)
{
    if (_holder)
        _holder->setVisible(true);
    _isAnimating = true;
    // Stored before the burst starts, so its events find the callbacks of this call.
    _onAnimationFinished = std::move(onAnimationFinished);
    _onUserInfoUpdated = std::move(onUserInfoUpdated);
    GameProfileGainLoseAnimation* burst = Burst(model.GainLoseType);
    animLength = burst ? burst->Animate(model.Amount) : 0;
}

void GameProfileGainLoseAnimationView::OnBurstUserInfoUpdated()
{
    if (_isAnimating && _onUserInfoUpdated)
        _onUserInfoUpdated();
}

void GameProfileGainLoseAnimationView::OnBurstFinished()
{
    if (!_isAnimating)
        return;
    _isAnimating = false;
    if (_holder)
        _holder->setVisible(false);
    // Moved out before the call, so the callback may start another Animate and store its own
    // callbacks without having them wiped here.
    if (const auto finished = std::exchange(_onAnimationFinished, nullptr))
        finished();
}

void GameProfileGainLoseAnimationView::Clear()
{
    // A burst still playing raises its finished event here, which leads through OnBurstFinished to
    // the caller's callback; idle bursts raise nothing.
    for (const auto& burst : _bursts)
        burst->Clear();
    _isAnimating = false;
}

VuredMultiplierAnimation::VuredMultiplierAnimation(QQuickItem& item) :
    _item(&item), _first(&Platform::FieldOf(item, "firstDigit")), _second(&Platform::FieldOf(item, "secondDigit")),
    _secondParent(&Platform::FieldOf(item, "secondDigitParent"))
{}

VuredMultiplierAnimation::~VuredMultiplierAnimation()
{
    if (_sequence)
        _sequence->Kill();
}

void VuredMultiplierAnimation::IncreaseMultiplier(int multiplier)
{
    // 7 shows a single 7, 42 shows 4 and 2, 150 is cut to 99, and -3 shows 0.
    const int shown = std::clamp(multiplier, 0, MaxShown);
    const bool twoDigits = shown >= MaxMultiplier;
    if (_first)
        _first->setProperty("digit", twoDigits ? shown / 10 : shown);
    if (_second)
        _second->setProperty("digit", shown % 10);
    // A value below 10 shows one digit, whatever came before it.
    if (_secondParent)
        _secondParent->setVisible(twoDigits);
}

void VuredMultiplierAnimation::Show(int multiplier)
{
    if (const auto pop = std::move(_sequence))
        pop->Kill();
    // A killed pop leaves the digits at whatever scale they had reached, so they are set back by
    // hand.
    for (QQuickItem* digit : {_first.data(), _second.data()})
        if (digit)
            digit->setScale(1);
    IncreaseMultiplier(multiplier);
}

// Takes 0.15 + 0.15 + 0.25 = 0.55 s. Each Join runs beside the Append before it, so both digits
// swell and settle together.
Platform::TweenHandle VuredMultiplierAnimation::Play(int multiplier)
{
    if (_sequence)
        _sequence->Kill();
    auto sequence = Platform::Tweens::NewSequence(this);
    sequence->AppendCallback(Weak(this, [this] {
        if (_item)
            QMetaObject::invokeMethod(_item, "burstStars");
    }));
    sequence->Append(*ScaleTo(this, _first, 0.5f, 0.15));
    sequence->Append(*ScaleTo(this, _first, 2.f, 0.15));
    sequence->Join(*ScaleTo(this, _second, 2.f, 0.15));
    // The value changes at 0.30 s, when both digits stand at double size. A pop killed before then
    // does not apply its multiplier.
    sequence->AppendCallback(Weak(this, [this, multiplier] { IncreaseMultiplier(multiplier); }));
    sequence->Append(*ScaleTo(this, _first, 1.f, 0.25));
    sequence->Join(*ScaleTo(this, _second, 1.f, 0.25));
    _sequence = sequence;
    return sequence;
}

} // namespace Quadrel::Core
