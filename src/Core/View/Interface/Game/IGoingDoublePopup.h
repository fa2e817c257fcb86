#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <array>

namespace Quadrel::Core {

class IStackPileView;

/// The four discard stacks of the table in the popup's order: the local seat's own (bottom right), top right, top
/// left, bottom left.
using TableStackViews = std::array<Handle<IStackPileView>, 4>;

/// The strips that list, beside each discard stack, the tiles lying under its top tile, newest first.
class IGoingDoublePopup : public virtual IView
{
public:
    /// Strip i shows stack (position + i) mod 4 without its top tile; an empty stack leaves its strip as it is.
    virtual void UpdateTilesAtStacks(const ActiveGameModel::StackList& stackTileIds, int position) = 0;
    /// Puts each strip beside its stack and shows it exactly when the stack is shown.
    virtual void SetStackViewPositions(const TableStackViews& stackViews) = 0;
};

} // namespace Quadrel::Core
