#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Runtime/Object.h"

#include <memory>

namespace Quadrel::Core {

class IVip3dObject;

/// What the VIP level-up popup celebrates: the player's new standing and the level it reached.
struct VipLevelUpControllerData
{
    UserVipInfo Info;
    VipLevel Level;
};

/// The key under which a context registers its VIP level-up popup. Once the top bar has placed the badge of the new
/// grade, it hands the badge over, and the popup flies its own badge into it.
class IVipLevelUpController : public virtual Object
{
public:
    virtual void SetHudVip3dIcon(const std::shared_ptr<IVip3dObject>& hudBadge) = 0;
};

} // namespace Quadrel::Core
