#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/LevelUp/ILevelUpListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The level-up popup: the player's name with a congratulation, the old and new level, the prize and the player's
/// VIP grade with its level-up bonus. Collecting is possible once the gain animation has ended.
class ILevelUpView : public virtual IView
{
public:
    virtual void SetListener(Handle<ILevelUpListener> listener) = 0;
    virtual void ShowLevelUp(const std::string& userName, std::int32_t prevLevel, std::int32_t level,
                             std::int64_t prize) = 0;
    virtual void SetVip(VipGradeType gradeType, const VipLevel& currentVipLevel) = 0;
};

} // namespace Quadrel::Core
