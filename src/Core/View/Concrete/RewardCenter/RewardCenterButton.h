/*
 * Declares the reward button as a plain object that borrows another component to run its routines.
 * The owner provides the node for the click handler and starts and stops the two coroutines. The
 * caller sets the listener and passes each new state to SetRewardCenter; the queries read back
 * what the item shows.
 */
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
#include "Runtime/Handle.h"

#include <QPointer>

namespace Quadrel::Core {

/// The main screen's reward-center button (a part of MainView.qml, `rewardCenterButton`, with `label` and
/// `claimable`).
class RewardCenterButton final : public IRewardCenterButton
{
public:
    RewardCenterButton(Platform::Component& owner, QQuickItem& item);

    void SetListener(Handle<IRewardCenterButtonListener> listener) override { _listener = std::move(listener); }
    void SetRewardCenter(bool isEnabled, bool isClaimable, DateTime finishDateTime) override;

    /// The button's name in the current language.
    void WriteTexts();
    std::string Label() const;
    bool IsClaimable() const;
    bool IsShown() const;
    void Press();

private:
    // The coroutines are static and take the object as a parameter; the other arguments are
    // copied, so they stay valid across waits.
    static Platform::Routine UpdateStatus(RewardCenterButton* self, bool isClaimable, DateTime finish);
    static Platform::Routine Countdown(RewardCenterButton* self, DateTime finish);
    void StopCountdown();

    Platform::Component* _owner;
    // Turns null when Qt deletes the item, which the methods test before setting properties on it.
    QPointer<QQuickItem> _item;
    Handle<IRewardCenterButtonListener> _listener;
    Platform::RoutineHandle _status;
    Platform::RoutineHandle _countdown;
};

} // namespace Quadrel::Core
