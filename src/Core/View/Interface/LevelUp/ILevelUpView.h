#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Core/View/Interface/IView.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

class ILevelUpListener : public virtual Object
{
public:
    /// The collect button.
    virtual void OnClaim() = 0;
};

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

class IHowToPlayListener : public virtual Object
{
public:
    virtual void OnBackButtonPressed() = 0;
};

/// The rules screen: rule pages side by side with a row of step indicators.
class IHowToPlayView : public virtual IView
{
public:
    virtual void SetListener(Handle<IHowToPlayListener> listener) = 0;
};

} // namespace Quadrel::Core
