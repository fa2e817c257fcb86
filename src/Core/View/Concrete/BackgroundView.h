#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"

namespace Quadrel::Core {

/// A screen's background, with an optional special decoration (QML field `specialView`).
class BackgroundView final : public BaseView
{
public:
    void ShowSpecialView();
    void HideSpecialView();
};

} // namespace Quadrel::Core
