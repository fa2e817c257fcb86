#pragma once

#include "Core/Service/Profile/Assets/ProfileAssets.h"
#include "Runtime/Object.h"

#include <optional>

namespace Quadrel::Core {

/// The gift button of a seat.
class IGiftButtonView : public virtual Object
{
public:
    /// No sprite shows the button's own picture.
    virtual void SetGiftIcon(const std::optional<Sprite>& sprite, bool isActive) = 0;
};

} // namespace Quadrel::Core
