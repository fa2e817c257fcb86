#pragma once

#include "Core/Service/Profile/Assets/ProfileAssets.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

#include <optional>
#include <string>

namespace Quadrel::Core {

/// A gift slot on the table: a seat's gift button, named by its player's uid in decimal (empty while the seat is
/// free), or the spectators' bubble, named "-1".
class IGiftPlacement : public virtual Object
{
public:
    virtual std::string PlacementId() const = 0;
    /// Where the slot is, in the world.
    virtual Platform::Vector3 Position() const = 0;
    /// Where the slot's holder (the seat) is, in the world.
    virtual Platform::Vector3 ParentPosition() const = 0;
    /// Shows the sprite (no sprite: the slot's own picture) at full opacity, or hides the slot.
    virtual void SetGiftIcon(const std::optional<Sprite>& sprite, bool isActive) = 0;
    /// Fades the slot's picture out over `duration`.
    virtual void FadeOut(TimeSpan duration) = 0;
};

} // namespace Quadrel::Core
