#pragma once

#include "Core/Service/Profile/Assets/ProfileAssets.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/TimeSpan.h"

namespace Quadrel::Core {

/// One flight of a gift picture across the table, in world units: from `From` to `To` over `Duration`, linearly,
/// scaling from `StartScale` to `EndScale` and turning by `SpinDegrees` about the screen axis.
struct GiftFlight
{
    Sprite Picture;
    Platform::Vector3 From;
    Platform::Vector3 To;
    float StartScale = 1;
    float EndScale = 1;
    float SpinDegrees = 0;
    TimeSpan Duration;
};

/// The pool of flying gift pictures of a table; several may fly at once.
class IGiftFlightView : public virtual IView
{
public:
    /// The size a sprite is drawn at, before scaling, in world units.
    virtual Platform::Vector2 SpriteSize(const Sprite& sprite) const = 0;
    /// Flies a pooled picture; completes when it has landed and gone back to the pool.
    virtual Task<> Fly(GiftFlight flight) = 0;
};

} // namespace Quadrel::Core
