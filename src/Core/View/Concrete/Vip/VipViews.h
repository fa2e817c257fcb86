#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Core/View/Interface/Vip/IVipFaqView.h"
#include "Platform/Tween/Tween.h"

#include <vector>

namespace Quadrel::Core {

/// The VIP screens' views with their looks.
std::vector<ViewRefPair> VipViews();

} // namespace Quadrel::Core
