/*
 * Pairs the names of the wheel screen and of the main screen's wheel button with the classes that
 * run them and their looks.
 */
#include "Core/View/Concrete/Wheel/FortuneWheelViews.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Wheel/FortuneWheelButtonView.h"
#include "Core/View/Concrete/Wheel/FortuneWheelScrollView.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> FortuneWheelViews()
{
    // The second string matches the layout's name, whose fields the class looks up.
    return {
        {ViewName::FortuneWheel, ViewOf<FortuneWheelScrollView>("Wheel", "FortuneWheel")},
        {ViewName::FortuneWheelButton, ViewOf<FortuneWheelButtonView>("Wheel", "FortuneWheelButton")},
    };
}

} // namespace Quadrel::Core
