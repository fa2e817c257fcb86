#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Core/View/Interface/Vip/IVipFaqListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The VIP questions: a panel for each grade with its threshold and advantages.
class IVipFaqView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVipFaqListener> listener) = 0;
    virtual void SetView(const VipLevelList& vipLevels, const UserVipInfo& userVipInfo) = 0;
};

} // namespace Quadrel::Core
