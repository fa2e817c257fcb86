/*
 * Declares the web request for the payment summary, which fixes the user id at construction and
 * passes a web failure on to its listeners.
 */
#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// The user's payment summary.
class PaymentInfoEvent final : public QueueableWebEvent<PaymentInfoResponse, IWebService>
{
public:
    PaymentInfoEvent(StoreServices services, std::shared_ptr<ILoadingController> loading);

protected:
    Request GenerateRequest() override;
    void OnWebRequestSuccess(PaymentInfoResponse response) override;
    void OnWebRequestFailure(WebError error) override { OnEventFailed(std::make_shared<WebError>(error)); }

private:
    StoreServices _s;
    // Must stay declared after _s, since the constructor fills it from _s.
    std::string _userId;
};

} // namespace Quadrel::Core
