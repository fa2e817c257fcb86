#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// Fades a label in and out for ever while enabled: invisible, then fully shown for the middle third of each cycle.
class BlinkText final : public Platform::Component
{
public:
    BlinkText(QQuickItem& text, double duration) : _text(&text), _duration(duration) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _text;
    double _duration;
    Platform::TweenHandle _sequence;
};

} // namespace Quadrel::Engine
