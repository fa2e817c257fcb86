/*
 * Checks the held pointer against a list of items each frame and raises OnClick when none contains
 * it.
 */
#include "Engine/Buttons/UIComplementButton.h"

#include "Platform/Scene/PointerInput.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Engine {

void UIComplementButton::Update()
{
    const Platform::PointerInput& pointer = Platform::Scene::Current().Pointer();
    if (!pointer.IsHeld())
        return;
    const Platform::Vector2 screen = pointer.Position();
    const float height = Platform::Scene::Current().MainCamera().ScreenSize().Y;
    // One visible item under the pointer is enough to suppress the event; an empty list never
    // does.
    for (const auto& object : _inclusiveObjects) {
        QQuickItem* item = object;
        if (item && item->isVisible() && item->window() &&
            item->contains(item->mapFromScene(QPointF(screen.X, height - screen.Y))))
            return;
    }
    OnClick.Raise();
}

} // namespace Quadrel::Engine
