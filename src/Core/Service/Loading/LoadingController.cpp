/*
 * Drives one loading overlay whose view arrives asynchronously, so the wanted visibility is kept
 * in a flag and replayed once the view is there. Both ways of showing go through the same step,
 * which also ends an earlier timeout. A timeout that runs out hides the overlay before it tells
 * the caller.
 */
#include "Core/Service/Loading/LoadingController.h"

#include "Core/Logging/Logger.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

LoadingController::LoadingController(const std::shared_ptr<IViewGenerator>& viewGenerator)
{
    viewGenerator->GetViewFromOverlay<ILoadingView>(ViewName::LoadingView, 0)
        .Then(Weak(this, [this](const ViewData& data) { Attach(data); }))
        .Forget();
}

void LoadingController::Attach(const ViewData& data)
{
    _view = As<ILoadingView>(data.View);
    if (const auto view = _view.Lock())
        _shown ? view->Show().Forget() : view->Hide().Forget();
}

void LoadingController::Raise()
{
    // Ends the wait of an earlier call: after a 10-second timeout, a plain Show at second 4 keeps
    // the overlay up past second 10.
    _timeoutCancellationToken.Restart();
    _shown = true;
    if (const auto view = _view.Lock())
        view->Show().Forget();
}

void LoadingController::Show()
{
    Raise();
    Logger::Info("[LoadingController]:Show");
}

void LoadingController::Hide()
{
    _timeoutCancellationToken.Cancel();
    _shown = false;
    if (const auto view = _view.Lock())
        view->Hide().Forget();
    Logger::Info("[LoadingController]:Hide");
}

bool LoadingController::IsActive() const
{
    const auto view = _view.Lock();
    // Asks the view and not the flag, so the answer is false until the view has arrived, even
    // after Show.
    return view && view->IsActive();
}

void LoadingController::ShowWithTimeout(int timeoutSeconds, std::function<void()> onDismissed)
{
    Raise();
    Logger::Info("LoadingController opened with timeout: {0} seconds", timeoutSeconds);
    // With 0 or less the overlay stays until Hide, and `onDismissed` is not kept.
    if (timeoutSeconds <= 0)
        return;
    _onLoadingTimeout = std::move(onDismissed);
    TimeOut(TimeSpan::FromSeconds(timeoutSeconds), _timeoutCancellationToken.Token()).Forget();
}

Task<> LoadingController::TimeOut(TimeSpan timeout, CancellationToken token)
{
    try {
        co_await Delay(timeout, token);
    } catch (const CanceledException&) {
        // Hide or a newer show has taken over, so this wait neither hides nor calls back.
        co_return;
    }
    Logger::Info("LoadingController Timeout after {0} seconds", timeout.WholeSeconds());
    // Comes before the callback, which may therefore show the overlay again.
    Hide();
    if (_onLoadingTimeout)
        _onLoadingTimeout();
}

} // namespace Quadrel::Core
