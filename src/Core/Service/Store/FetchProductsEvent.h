/*
 * Declares the queueable web event that loads the store catalogue; the base class drives it
 * through GenerateRequest and then one of the two reply handlers.
 */
#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>

namespace Quadrel::Core {

/// The store's catalogue, into the products model and the store.
class FetchProductsEvent final : public QueueableWebEvent<FetchProductsResponse, IWebService>
{
public:
    explicit FetchProductsEvent(StoreServices services);

    void Execute() override;

protected:
    Request GenerateRequest() override;
    void OnWebRequestSuccess(FetchProductsResponse response) override;
    void OnWebRequestFailure(WebError error) override { OnEventFailed(std::make_shared<WebError>(error)); }

private:
    // Kept for the event's lifetime, since the reply handler needs the products and billing after
    // the request has gone out.
    StoreServices _s;
};

} // namespace Quadrel::Core
