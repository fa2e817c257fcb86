#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/Game/IGoingDoublePopup.h"

namespace Quadrel::Core {

/// What the rest of the table asks of the going-double popup.
class IGoingDoublePopupController : public virtual Object
{
public:
    /// Keeps the stack views, and places the strips by them when the popup is open.
    virtual void SetStackViews(const TableStackViews& stackViews) = 0;
    /// Refreshes the strips when the popup is open.
    virtual void UpdateTilesAtStack() = 0;
};

} // namespace Quadrel::Core
