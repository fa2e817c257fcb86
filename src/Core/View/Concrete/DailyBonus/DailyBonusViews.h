#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferView.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusView.h"

#include <vector>

namespace Quadrel::Core {

/// The daily bonus's popups with their looks.
std::vector<ViewRefPair> DailyBonusViews();

} // namespace Quadrel::Core
