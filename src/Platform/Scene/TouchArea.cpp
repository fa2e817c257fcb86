/*
 * Hit tests pass straight to the owning node, given in screen coordinates.
 */
#include "Platform/Scene/TouchArea.h"

#include "Platform/Scene/Node.h"

namespace Platform {

bool TouchArea::HitTest(Vector2 screen) const
{
    return GetNode().ContainsScreenPoint(screen);
}

} // namespace Platform
