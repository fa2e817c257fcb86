/*
 * Adds the toggle component to the touch target made for the item, and returns that component.
 */
#include "Engine/Buttons/UiToggleButton.h"

#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Engine {

UiToggleButton& UiToggleButton::Attach(Platform::Node& view, QQuickItem& item)
{
    return Platform::AddTouchTarget(view, item).Add<UiToggleButton>(item);
}

} // namespace Quadrel::Engine
