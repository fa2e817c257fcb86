/*
 * `Animate` shows the holder, stores the caller's callbacks and starts the burst picked by the
 * model's kind. The bursts report back through the subscriptions made in the constructor, and the
 * two handlers pass the marks on to the callbacks while `_isAnimating` is set.
 */
#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimationView.h"

#include "Core/Utils/Util.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

namespace {

// The order must follow the values of `GameProfileGainLoseType`, which index the bursts:
// GainTicket is 2 and finds "gainTicket".
constexpr std::array<const char*, 4> BurstFields{"gainCoin", "loseCoin", "gainTicket", "loseTicket"};

} // namespace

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
    // A negative kind wraps to a huge unsigned index, so the single bound check turns it away too.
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
    // The member is emptied before the call, so the callback runs once and may start a new
    // `Animate` without wiping the callback stored by it.
    if (const auto finished = std::exchange(_onAnimationFinished, nullptr))
        finished();
}

void GameProfileGainLoseAnimationView::Clear()
{
    // A playing burst raises its finish event from `Clear`, so the flag must still be set here for
    // `OnBurstFinished` to hide the holder and run the callback.
    for (const auto& burst : _bursts)
        burst->Clear();
    _isAnimating = false;
}

} // namespace Quadrel::Core
