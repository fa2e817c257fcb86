#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The VIP grade badge as the bar has placed it, for a screen that flies a badge of its own into it.
class IVip3dObject : public virtual Object
{
public:
    virtual VipGradeType Grade() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

} // namespace Quadrel::Core
