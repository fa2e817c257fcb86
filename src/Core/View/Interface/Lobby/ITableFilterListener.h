#pragma once

#include "Core/Model/Rooms/TableModels.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

class ITableFilterListener : public virtual Object
{
public:
    /// Confirm: the view reports its seat choice through `OnPlayerCountChanged` first.
    virtual void OnFilterSelected() = 0;
    virtual void OnCloseRequested() = 0;
    /// A bet range picked in the list, by index.
    virtual void OnBetOptionChanged(int index) = 0;
    virtual void OnPlayerCountChanged(TablePlayerCountFilter filter) = 0;
};

} // namespace Quadrel::Core
