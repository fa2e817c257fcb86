#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButton.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButtonListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterView.h"
#include "Core/View/Interface/RewardCenter/RewardCenterItemLook.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// A card's action button (parts of RewardCenterCard.qml): `actionButton` (a button with `state` and `actionText`,
/// `secondActionText`, `countdownText`) and the boost timer `boostTimer` with `timerText` and `fill`. Its countdowns
/// tick once a second on the screen's frames until they reach zero or the button is filled again.
class RewardCenterItemActionButton
{
public:
    RewardCenterItemActionButton(Platform::Component& owner, QQuickItem& card);

    void Fill(const ActionButtonViewModel& model);
    const ActionButtonViewModel& Model() const { return _model; }
    Engine::UiButton& Button() const { return *_button; }
    bool IsInteractable() const;
    std::string Text() const;
    std::string CountdownText() const;

private:
    static Platform::Routine RestCountdown(RewardCenterItemActionButton* self, DateTime finish);
    static Platform::Routine BoostCountdown(RewardCenterItemActionButton* self, DateTime start, DateTime finish);
    void Stop();

    Platform::Component* _owner;
    QPointer<QQuickItem> _card;
    Engine::UiButton* _button;
    ActionButtonViewModel _model;
    Platform::RoutineHandle _countdown;
};

} // namespace Quadrel::Core
