#pragma once

#include "Core/View/Interface/Game/IGiftPlacement.h"
#include "Core/View/Interface/IView.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

/// The bubble that shows a spectator's chat line for a few seconds; it shows and hides itself.
class IChatBubbleView : public virtual IView
{
public:
    /// Shows the line (laid out for a bubble, drawn as plain text) and restarts the bubble's time; `onRemoved` runs
    /// when the bubble goes.
    virtual void ShowBubble(const std::string& message, std::function<void()> onRemoved = {}) = 0;
    /// Where the spectators' gifts set off from: a slot named "-1" at the spectators' corner.
    virtual std::shared_ptr<IGiftPlacement> GiftPlacement() = 0;
};

} // namespace Quadrel::Core
