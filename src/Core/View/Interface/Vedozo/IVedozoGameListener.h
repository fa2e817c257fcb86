#pragma once

#include "Core/View/Interface/Game/IGameListener.h"

namespace Quadrel::Core {

/// What the race table's HUD reports besides the menu.
class IVedozoGameListener : public virtual IGameListener
{
public:
    virtual void OnChatPressed() = 0;
};

} // namespace Quadrel::Core
