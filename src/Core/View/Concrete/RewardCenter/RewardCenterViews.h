#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterView.h"
#include "Core/View/Interface/RewardCenter/RewardCenterItemLook.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tween.h"

#include <vector>

namespace Quadrel::Core {

/// The reward center's looks, by view name.
std::vector<ViewRefPair> RewardCenterViews();

} // namespace Quadrel::Core
