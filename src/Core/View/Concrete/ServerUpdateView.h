#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/IBasicPopupListener.h"
#include "Core/View/Interface/IBasicPopupView.h"
#include "Core/View/Interface/ILoadingView.h"
#include "Core/View/Interface/IServerUpdateListener.h"
#include "Core/View/Interface/IServerUpdateView.h"
#include "Core/View/Interface/ITransitionListener.h"
#include "Core/View/Interface/ITransitionView.h"
#include "Engine/Buttons/ButtonBase.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The notice shown while the game server restarts: its bar fills over one cycle of game time, and at the end of
/// each cycle the listener is asked to reconnect. QML field: `slider`, an item with a `value` from 0 to 1.
class ServerUpdateView final : public MonoView, public IServerUpdateView
{
public:
    void Initialize(Handle<IServerUpdateListener> listener, int seconds) override;

    float RemainingTime() const { return _remainingTime; }

protected:
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    Handle<IServerUpdateListener> _listener;
    float _popupLoadingBarTime = 0;
    float _remainingTime = 0;
};

} // namespace Quadrel::Core
