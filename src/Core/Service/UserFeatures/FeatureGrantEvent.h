#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>
#include <optional>
#include <utility>

namespace Quadrel::Core {

/// Shared outcome of the feature operations: a reply whose "status" is true is kept in `Response` and succeeds, any
/// other fails with the server's message.
template <typename TResponse> class FeatureGrantEvent : public QueueableWebEvent<TResponse, IWebService>
{
public:
    using QueueableWebEvent<TResponse, IWebService>::QueueableWebEvent;

    std::optional<TResponse> Response;

protected:
    void OnWebRequestSuccess(TResponse response) override
    {
        if (!response.Success) {
            this->OnEventFailed(
                std::make_shared<Error>(ErrorType::Default, " errorMessage : " + response.ErrorMessage));
            return;
        }
        Response = std::move(response);
        this->OnEventSucceeded();
    }
    void OnWebRequestFailure(IWebService::Error error) override
    {
        this->OnEventFailed(std::make_shared<IWebService::Error>(std::move(error)));
    }
};

} // namespace Quadrel::Core
