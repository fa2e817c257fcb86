#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/RewardCenter/RewardCenterItemActionButton.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButton.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButtonListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterView.h"
#include "Core/View/Interface/RewardCenter/RewardCenterItemLook.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace Quadrel::Core {

/// One card of the row (RewardCenterCard.qml): title, reward icon, arrow towards the next card and the action
/// button. It decides what it shows from its step and its place on the ladder and reports a press with its step.
class RewardCenterItem
{
public:
    using Pressed = std::function<void(const RewardCenterStageStepModel&, RewardCenterItemActionType)>;

    RewardCenterItem(Platform::Component& owner, QQuickItem& card, Pressed pressed);

    void Fill(const RewardCenterStageStepModel& step, const RewardCenterItemPlace& place);
    void Clear();
    void Press();

    const RewardCenterStageStepModel& StepModel() const { return _step; }
    RewardCenterItemActionType ActionType() const { return _look.Button.Type; }
    const RewardCenterItemLook& Look() const { return _look; }
    const RewardCenterItemActionButton& ActionButton() const { return *_button; }
    QQuickItem* Item() const { return _card; }
    bool IsInUse() const { return _inUse; }

private:
    QPointer<QQuickItem> _card;
    std::unique_ptr<RewardCenterItemActionButton> _button;
    Pressed _pressed;
    RewardCenterStageStepModel _step;
    RewardCenterItemLook _look;
    Platform::TweenHandle _arrowFade;
    bool _inUse = false;
};

} // namespace Quadrel::Core
