#pragma once

#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimation.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"

#include <QPointer>
#include <QQuickItem>

#include <array>
#include <functional>
#include <memory>

namespace Quadrel::Core {

/// A seat's holder of the four bursts (chips won and lost, tickets won and lost): it plays the one that the model
/// names and tells its caller at the burst's marks. A second `Animate` while one plays starts the new burst and
/// replaces the callbacks.
class GameProfileGainLoseAnimationView final : public Object
{
public:
    /// `holder` has the fields `gainCoin`, `loseCoin`, `gainTicket` and `loseTicket`.
    explicit GameProfileGainLoseAnimationView(QQuickItem& holder);
    ~GameProfileGainLoseAnimationView() override;

    /// `animLength` becomes the burst's length; 0 for a kind outside the four, which plays nothing.
    void Animate(const GameProfileGainLoseModel& model, std::function<void()> onAnimationFinished, double& animLength,
                 std::function<void()> onUserInfoUpdated);
    void Clear();
    bool IsAnimating() const { return _isAnimating; }
    GameProfileGainLoseAnimation* Burst(GameProfileGainLoseType type) const;

private:
    void OnBurstFinished();
    void OnBurstUserInfoUpdated();

    QPointer<QQuickItem> _holder;
    std::array<std::shared_ptr<GameProfileGainLoseAnimation>, 4> _bursts;
    Subscriptions _subscriptions;
    std::function<void()> _onAnimationFinished;
    std::function<void()> _onUserInfoUpdated;
    bool _isAnimating = false;
};

} // namespace Quadrel::Core
