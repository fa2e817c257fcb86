#pragma once

#include "Platform/Scene/Vector3.h"
#include "Runtime/Object.h"

#include <optional>

namespace Quadrel::Core {

/// Whatever shows the table's multiplier: the HUD during the hand, the end popup after it.
class IVuredTileAnimationView : public virtual Object
{
public:
    /// With `triggerAnimation` the digits pop to the new value; otherwise they change at once.
    virtual void SetMultiplier(int multiplier, bool triggerAnimation) = 0;
    /// Where the stars of played Vured tiles fly to, in world space; absent where none fly.
    virtual std::optional<Platform::Vector3> MultiplierWorldPosition() const { return std::nullopt; }
};

} // namespace Quadrel::Core
