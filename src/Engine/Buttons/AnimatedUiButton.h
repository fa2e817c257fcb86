#pragma once

#include "Engine/Buttons/UiButton.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Engine {

/// A view's button with effects attached to it (a glow, sparkles). The effects can be hidden and shown again without
/// stopping them, so that they go on where they were when the button shows again.
class AnimatedUiButton : public UiButton
{
public:
    using UiButton::UiButton;
    static AnimatedUiButton& Attach(Platform::Node& view, QQuickItem& item);

    /// Draws the effects on the UI layer, or keeps them running undrawn.
    void RenderVfxSystems(bool render);

    /// The nodes that draw the effects.
    std::vector<Handle<Platform::Node>> VfxRenderers;
};

} // namespace Quadrel::Engine
