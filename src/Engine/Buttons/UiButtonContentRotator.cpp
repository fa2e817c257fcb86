/*
 * Tweens the content node to one of two stored angles, and does nothing when the handle no longer
 * yields a node.
 */
#include "Engine/Buttons/UiButtonContentRotator.h"

#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Engine {

void UiButtonContentRotator::RotateContent(bool isDefault)
{
    if (Platform::Node* content = _targetContent.Get())
        Platform::Tweens::Rotate(*content, isDefault ? _defaultRotation : _targetRotation, _duration);
}

} // namespace Quadrel::Engine
