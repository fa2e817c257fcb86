/*
 * `Animate` writes the amount into the QML item, shows it and runs one tween that feeds
 * `progress`. That tween leads to `OnUserInfoUpdated` on the way and to `OnAnimationEnded` on
 * completion, and each raises its event to the owner. `_isAnimating` gates both events, so `Clear`
 * on an idle burst raises nothing.
 */
#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimation.h"

#include "Core/Utils/Util.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Tween/Tweens.h"

#include <algorithm>
#include <limits>

namespace Quadrel::Core {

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

GameProfileGainLoseAnimation::~GameProfileGainLoseAnimation()
{
    if (_clip)
        _clip->Kill();
}

double GameProfileGainLoseAnimation::Animate(std::int64_t amount)
{
    if (!_item)
        return 0;
    _isAnimating = true;
    _userInfoMarkPassed = false;
    Platform::SetPlainText(Platform::FieldOf(*_item, "amountText"), GainLoseAmountText(amount));
    _item->setProperty("progress", 0.0);
    _item->setVisible(true);
    // A clip left running would go on writing `progress` against the new one.
    if (_clip)
        _clip->Kill();
    _clip = Platform::Tweens::Value(this, 0, 1, ClipLength, [this](float progress) {
        if (_item)
            _item->setProperty("progress", progress);
        // With a mark of 0.8 in a clip of 1.6 this holds from progress 0.5 on. A frame need not
        // land on 0.5 exactly, so the test is for at least that, and the flag keeps it to once per
        // burst.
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

void GameProfileGainLoseAnimation::OnAnimationEnded()
{
    if (!_isAnimating)
        return;
    // The flag falls and the item hides before the event is raised, so a listener may call
    // `Animate` from it and the new burst stays visible.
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

} // namespace Quadrel::Core
