#pragma once

#include "Runtime/Object.h"

#include <cstdint>

namespace Quadrel::Core {

class ICreateTableListener : public virtual Object
{
public:
    virtual void OnCreateRequested() = 0;
    virtual void OnCloseRequested() = 0;
    virtual void OnBetOptionChanged(std::int64_t stake) = 0;
    /// The seat selector's position: 0, 1 and 2 stand for 2, 3 and 4 seats.
    virtual void OnPlayerCountChanged(int index) = 0;
    virtual void OnPrevTableButtonPressed() = 0;
    virtual void OnNextTableButtonPressed() = 0;
};

} // namespace Quadrel::Core
