/*
 * Counts frame time up to the cycle length given to Initialize while the bar fills, then starts
 * over and asks the listener to reconnect.
 */
#include "Core/View/Concrete/ServerUpdateView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Animator.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

using Platform::Node;

// The server-update notice

void ServerUpdateView::Initialize(Handle<IServerUpdateListener> listener, int seconds)
{
    _listener = std::move(listener);
    // The bar fills on the frames' float time.
    _popupLoadingBarTime = static_cast<float>(seconds);
    if (QQuickItem* message = OptionalField("messageLabel"))
        Platform::SetPlainText(*message, Util::Localized("server_update_screen_message"));
}

std::optional<double> ServerUpdateView::UpdateDueIn() const
{
    // The bar fills smoothly, cycle after cycle.
    return 0.0;
}

void ServerUpdateView::Update()
{
    // The counter holds the time elapsed in this cycle, despite its name.
    if (_remainingTime < _popupLoadingBarTime) {
        _remainingTime += Runtime::MainLoop::DeltaTime();
        // With 4 of 10 seconds elapsed the value is 1 - 6 / 10 = 0.4.
        if (QQuickItem* slider = OptionalField("slider"))
            slider->setProperty("value", 1 - (_popupLoadingBarTime - _remainingTime) / _popupLoadingBarTime);
        return;
    }
    // Reset before the call, so the next cycle begins even without a live listener.
    _remainingTime = 0;
    if (const auto listener = _listener.Lock())
        listener->OnServerReconnect();
}

} // namespace Quadrel::Core
