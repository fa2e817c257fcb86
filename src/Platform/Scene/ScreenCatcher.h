#pragma once

#include "Platform/Scene/Cloneable.h"
#include "Platform/Scene/IHitTarget.h"

namespace Platform {

/// Catches every touch on the screen, inside its node's rectangle or not: laid under a popup, the curtain or the
/// loading overlay, it lets nothing that lies beneath them take a press or a drag, while what they draw above it
/// still does.
class ScreenCatcher final : public Cloneable<ScreenCatcher>, public IHitTarget
{
public:
    bool HitTest(Vector2) const override { return true; }
};

} // namespace Platform
