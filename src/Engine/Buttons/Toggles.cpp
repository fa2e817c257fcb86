/*
 * Creates the view's toggle button, starts the content rotation, and detects a pointer held
 * outside a set of items.
 */
#include "Engine/Buttons/Toggles.h"

#include "Platform/Quick/Views.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Engine {

UiToggleButton& UiToggleButton::Attach(Platform::Node& view, QQuickItem& item)
{
    return Platform::AddTouchTarget(view, item).Add<UiToggleButton>(item);
}

void UiButtonContentRotator::RotateContent(bool isDefault)
{
    // Does nothing once the content node is gone.
    if (Platform::Node* content = _targetContent.Get())
        Platform::Tweens::Rotate(*content, isDefault ? _defaultRotation : _targetRotation, _duration);
}

void UIComplementButton::Update()
{
    const Platform::PointerInput& pointer = Platform::Scene::Current().Pointer();
    if (!pointer.IsHeld())
        return;
    const Platform::Vector2 screen = pointer.Position();
    const float height = Platform::Scene::Current().MainCamera().ScreenSize().Y;
    for (const auto& object : _inclusiveObjects) {
        QQuickItem* item = object;
        // Hidden, destroyed or windowless items don't count as inside. Pointer y runs up and item
        // y down, so at height 1080 a y of 1000 becomes 80.
        if (item && item->isVisible() && item->window() &&
            item->contains(item->mapFromScene(QPointF(screen.X, height - screen.Y))))
            return;
    }
    OnClick.Raise();
}

} // namespace Quadrel::Engine
