/*
 * Keeps a handle to the content node beside two angles and a tween time, all set once at
 * construction; each call to RotateContent only chooses which angle to turn to.
 */
#pragma once

#include "Engine/Buttons/ToggleButton.h"
#include "Engine/Buttons/UiButton.h"
#include "Runtime/Handle.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Engine {

/// Turns a button's content between two rotations, the shorter way round.
class UiButtonContentRotator final : public Platform::Component
{
public:
    UiButtonContentRotator(Platform::Node& targetContent, double duration, float defaultRotation,
                           float targetRotation) :
        _targetContent(&targetContent), _duration(duration), _defaultRotation(defaultRotation),
        _targetRotation(targetRotation)
    {}

    void RotateContent(bool isDefault);

private:
    // Looked up anew on each turn, so a missing node skips the tween.
    Handle<Platform::Node> _targetContent;
    double _duration;
    float _defaultRotation;
    float _targetRotation;
};

} // namespace Quadrel::Engine
