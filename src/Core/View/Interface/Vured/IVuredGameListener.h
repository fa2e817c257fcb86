#pragma once

#include "Core/View/Interface/Game/IGameListener.h"

namespace Quadrel::Core {

/// What the Vured HUD reports besides the table menu.
class IVuredGameListener : public virtual IGameListener
{
public:
    virtual void OnGoToDoublePressed() = 0;
    virtual void OnChatPressed() = 0;
};

} // namespace Quadrel::Core
