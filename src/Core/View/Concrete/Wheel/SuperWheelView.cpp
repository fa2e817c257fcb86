/*
 * Adds lightning to the base wheel. StartSpinning fades in the back part and grows the front one;
 * the reward, a reset and BeforeFill shrink them again. The tweens are kept so that
 * ShrinkLightning can end them.
 */
#include "Core/View/Concrete/Wheel/SuperWheelView.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Tween/Tweens.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Core {

// The super wheel

void SuperWheelView::ShrinkLightning()
{
    // The tweens end before the values are set, or their next step would overwrite them.
    if (_front)
        _front->Kill();
    if (_back)
        _back->Kill();
    if (QQuickItem* front = Part("frontLightning"))
        front->setSize({1, 1});
    if (QQuickItem* back = Part("backLightning"))
        back->setOpacity(0);
}

void SuperWheelView::BeforeFill()
{
    ShrinkLightning();
}

void SuperWheelView::StartSpinning(int winningIndex)
{
    BaseWheelView::StartSpinning(winningIndex);
    if (QQuickItem* back = Part("backLightning")) {
        const QPointer<QQuickItem> target(back);
        _back = Platform::Tweens::Value(this, 0.0f, 1.0f, 0.3, [target](float a) {
            if (target)
                target->setOpacity(a);
        });
    }
    if (QQuickItem* front = Part("frontLightning")) {
        const QPointer<QQuickItem> target(front);
        // The front is still growing long after the back is fully in, 1.2 seconds against 0.3.
        _front = Platform::Tweens::Value(this, 400.0f, 850.0f, 1.2, [target](float size) {
            if (target)
                target->setSize({size, size});
        });
    }
    if (QQuickItem* flash = Part("lampLightningAnimObject"))
        flash->setVisible(true);
}

void SuperWheelView::OnRewardReady()
{
    BaseWheelView::OnRewardReady();
    ShrinkLightning();
}

void SuperWheelView::ResetWheel()
{
    BaseWheelView::ResetWheel();
    ShrinkLightning();
    // Switched off here and not in ShrinkLightning, so the shrink at the reward leaves it on.
    if (QQuickItem* flash = Part("lampLightningAnimObject"))
        flash->setVisible(false);
}

} // namespace Quadrel::Core
