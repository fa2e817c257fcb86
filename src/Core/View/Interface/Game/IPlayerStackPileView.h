#pragma once

#include "Core/View/Interface/Game/IPlayerStackPile.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The seated player's own stack view, from which the top tile is dragged.
class IPlayerStackPileView : public virtual IStackPileView
{
public:
    virtual void SetPlayerStackPile(const Handle<IPlayerStackPile>& listener) = 0;
};

} // namespace Quadrel::Core
