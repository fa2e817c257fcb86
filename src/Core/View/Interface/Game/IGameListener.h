#pragma once

#include "Runtime/Object.h"

#include <cstdint>
#include <vector>

namespace Quadrel::Core {

/// What every table HUD reports from its slide-out menu.
class IGameListener : public virtual Object
{
public:
    virtual void OnBuyPressed() = 0;
    virtual void OnLeaveTablePressed() = 0;
    /// The screen as it was when the menu opened, as JPEG, or nothing.
    virtual void OnFeedbackPressed(std::vector<std::uint8_t> screenshot) = 0;
    virtual void OnSettingsPressed() = 0;
};

} // namespace Quadrel::Core
