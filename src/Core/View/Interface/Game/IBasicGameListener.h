#pragma once

#include "Core/View/Interface/Game/IGameListener.h"
#include "Platform/Scene/Vector3.h"

namespace Quadrel::Core {

/// What the classic table's HUD reports besides the menu.
class IBasicGameListener : public virtual IGameListener
{
public:
    virtual Platform::Vector3 PlayerViewPosition() const = 0;
    virtual void OnChatPressed() = 0;
    virtual void OnGoToDoublePressed() = 0;
    virtual void OnFillTableButtonPressed() = 0;
};

} // namespace Quadrel::Core
