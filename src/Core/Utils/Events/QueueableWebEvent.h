#pragma once

#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>

namespace Quadrel::Core {

/// The queued event of one call to the game's web API: the subclass builds the request and turns the answer or the
/// failure into the event's outcome. With a loading controller the overlay covers the screen from before the request
/// is built until the subclass has handled the answer. Once sent, a call cannot be stopped.
///
/// `TWebService` is the game's web service: `SendRequest<TResponse>(request, onSuccess, onFailure)` calls exactly one
/// of the two back on the main thread. Its `Request` and `Error` types name the request description and the error of
/// a failed call.
template <class TResponse, class TWebService> class QueueableWebEvent : public QueueableEvent<>
{
public:
    using Request = typename TWebService::Request;
    using WebError = typename TWebService::Error;

    /// How long the overlay stays at most; the call itself has no time-out of its own.
    static constexpr TimeSpan LoadingTimeout = TimeSpan::FromSeconds(15);

    QueueableWebEvent(std::shared_ptr<TWebService> webService, std::shared_ptr<ILoadingController> loadingController) :
        _webService(std::move(webService)), _loadingController(std::move(loadingController))
    {}

    void Execute() override
    {
        if (_loadingController)
            _loadingController->ShowWithTimeout(LoadingTimeout, {});
        auto request = GenerateRequest();
        // The event holds itself until the service answers.
        const auto self = Runtime::Self(this);
        _webService->template SendRequest<TResponse>(
            std::move(request),
            [self](TResponse response) { self->OnWebRequestSuccessWithLoading(std::move(response)); },
            [self](WebError error) { self->OnWebRequestFailureWithLoading(std::move(error)); });
    }

protected:
    /// Called once for each `Execute`.
    virtual Request GenerateRequest() = 0;
    virtual void OnWebRequestSuccess(TResponse response) = 0;
    virtual void OnWebRequestFailure(WebError error) = 0;

    void OnWebRequestSuccessWithLoading(TResponse response)
    {
        OnWebRequestSuccess(std::move(response));
        HideLoading();
    }

    void OnWebRequestFailureWithLoading(WebError error)
    {
        OnWebRequestFailure(std::move(error));
        HideLoading();
    }

private:
    void HideLoading()
    {
        if (_loadingController)
            _loadingController->Hide();
    }

    std::shared_ptr<TWebService> _webService;
    std::shared_ptr<ILoadingController> _loadingController;
};

} // namespace Quadrel::Core
