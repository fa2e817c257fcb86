#pragma once

#include "Core/View/Interface/Animations/IMoveChipAnimation.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Core {

/// Flies a text from its home marker to a point: it fades in, flies there in a second, then shrinks and fades out
/// in `AnimationTime` and goes home hidden. A new start cuts the running one short without its callback.
class MoveChipAnimation final : public Platform::Component, public IMoveChipAnimation
{
public:
    static constexpr TimeSpan FadeIn = TimeSpan::FromSeconds(0.2);
    static constexpr TimeSpan Flight = TimeSpan::FromSeconds(1);
    static constexpr double AnimationTime = 0.5;

    /// `mainObject` is the flying text; `start` the item whose place is its home.
    MoveChipAnimation(QQuickItem& mainObject, QQuickItem& start) : _mainObject(&mainObject), _start(&start) {}

    void StartAnimation(const std::string& text, Platform::Vector2 endPosition,
                        std::function<void()> onFinish) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine Play(Platform::Vector2 endPosition, std::function<void()> onFinish);
    void GoHome();
    Platform::TweenHandle Tween(double duration, std::function<void(float)> set);

    QPointer<QQuickItem> _mainObject;
    QPointer<QQuickItem> _start;
    Platform::RoutineHandle _sequence;
};

} // namespace Quadrel::Core
