/*
 * Fixes the type of a BaseWheelView to the free wheel and adds no behaviour of its own.
 */
#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Wheel/BaseWheelView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"

#include <QQuickItem>

namespace Quadrel::Core {

/// The ad-paid wheel's skin.
class FreeWheelView final : public BaseWheelView
{
public:
    explicit FreeWheelView(QQuickItem& face) : BaseWheelView(face, WheelType::Free) {}
};

} // namespace Quadrel::Core
