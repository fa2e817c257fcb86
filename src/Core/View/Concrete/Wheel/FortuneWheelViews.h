#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Tween.h"

#include <vector>

namespace Quadrel::Core {

/// The wheel screens' views with their looks.
std::vector<ViewRefPair> FortuneWheelViews();

} // namespace Quadrel::Core
