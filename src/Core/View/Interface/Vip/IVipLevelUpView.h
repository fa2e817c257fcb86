#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vip/IVipLevelUpListener.h"
#include "Runtime/Handle.h"

#include <memory>

namespace Quadrel::Core {

class IVip3dObject;

/// The VIP level-up popup: the new grade's name and advantages around the top bar's badge, which the popup borrows
/// and flies home when it closes.
class IVipLevelUpView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVipLevelUpListener> listener) = 0;
    virtual void SetView(const VipLevel& vipLevel, const UserVipInfo& userVipInfo) = 0;
    virtual void SetVip3dIcon(const std::shared_ptr<IVip3dObject>& vip3dObject) = 0;
};

} // namespace Quadrel::Core
