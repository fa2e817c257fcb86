/*
 * Attaches the button to a view's item and switches the drawing of its effect nodes on or off.
 */
#include "Engine/Buttons/AnimatedUiButton.h"

#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {

AnimatedUiButton& AnimatedUiButton::Attach(Platform::Node& view, QQuickItem& item)
{
    return Platform::AddTouchTarget(view, item).Add<AnimatedUiButton>(item);
}

void AnimatedUiButton::RenderVfxSystems(bool render)
{
    for (const Handle<Platform::Node>& handle : VfxRenderers) {
        Platform::Node* renderer = handle.Get();
        // A handle whose node is gone is skipped.
        if (!renderer)
            continue;
        // Only the layer is forced; a node's own order is kept, so effects stay stacked among
        // themselves.
        if (render)
            renderer->SetSorting(Platform::Sorting{Platform::SortingLayer::UI,
                                                   renderer->OwnSorting().value_or(Platform::Sorting{}).Order});
        renderer->SetRendered(render);
    }
}

} // namespace Quadrel::Engine
