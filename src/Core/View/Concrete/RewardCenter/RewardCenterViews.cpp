/*
 * Pairs the reward center's view name with the entry that ViewOf makes for its view class, in a
 * one-element list built anew on each call.
 */
#include "Core/View/Concrete/RewardCenter/RewardCenterViews.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> RewardCenterViews()
{
    return {{ViewName::RewardCenterView, ViewOf<RewardCenterView>("RewardCenter", "RewardCenterView")}};
}

} // namespace Quadrel::Core
