#pragma once

#include "Core/Service/Loading/ILoadingController.h"
#include "Core/View/Interface/ILoadingView.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Runtime/CancellationSource.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The loading overlay over every screen. Asked for before its view has arrived, it replays the last wish then.
class LoadingController final : public ILoadingController
{
public:
    explicit LoadingController(const std::shared_ptr<IViewGenerator>& viewGenerator);

    void Show() override;
    void Hide() override;
    bool IsActive() const override;
    using ILoadingController::ShowWithTimeout;
    void ShowWithTimeout(int timeoutSeconds, std::function<void()> onDismissed) override;

private:
    void Attach(const ViewData& data);
    void Raise();
    Task<> TimeOut(TimeSpan timeout, CancellationToken token);

    Handle<ILoadingView> _view;
    bool _shown = false;
    CancellationSource _timeoutCancellationToken;
    std::function<void()> _onLoadingTimeout;
};

} // namespace Quadrel::Core
