/*
 * Specialises the shared wheel for WheelType::Super by overriding the spin start, the reset, the
 * reward moment and the step before filling, with two tween handles as its own state.
 */
#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Concrete/Wheel/BaseWheelView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Tween.h"

#include <QQuickItem>

namespace Quadrel::Core {

/// The bought wheel's skin, with its lightning while it spins.
class SuperWheelView final : public BaseWheelView
{
public:
    explicit SuperWheelView(QQuickItem& face) : BaseWheelView(face, WheelType::Super) {}
    void StartSpinning(int winningIndex) override;
    void ResetWheel() override;

protected:
    void OnRewardReady() override;
    void BeforeFill() override;

private:
    void ShrinkLightning();
    // Members rather than locals, so the handles outlive the call that sets them.
    Platform::TweenHandle _front, _back;
};

} // namespace Quadrel::Core
