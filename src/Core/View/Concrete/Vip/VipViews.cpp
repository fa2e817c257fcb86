/*
 * Pairs the name of each VIP screen with the reference ViewOf makes for its class from the group
 * "Vip" and the class's own name; the list is built anew on every call, so the caller owns it.
 */
#include "Core/View/Concrete/Vip/VipViews.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Vip/VipCenterView.h"
#include "Core/View/Concrete/Vip/VipFaqView.h"
#include "Core/View/Concrete/Vip/VipLevelUpView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> VipViews()
{
    return {
        {ViewName::VipCenterView, ViewOf<VipCenterView>("Vip", "VipCenterView")},
        {ViewName::VipFaqView, ViewOf<VipFaqView>("Vip", "VipFaqView")},
        {ViewName::VipLevelUpView, ViewOf<VipLevelUpView>("Vip", "VipLevelUpView")},
    };
}

} // namespace Quadrel::Core
