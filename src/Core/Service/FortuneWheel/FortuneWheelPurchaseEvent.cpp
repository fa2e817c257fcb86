/*
 * Sends a prepared purchase request for a spin and reports whether the server accepted it, without
 * handing on any data from the reply.
 */
#include "Core/Service/FortuneWheel/FortuneWheelPurchaseEvent.h"

namespace Quadrel::Core {

namespace {

ErrorPtr Failure(std::string message)
{
    return std::make_shared<Error>(ErrorType::Default, std::move(message));
}

} // namespace

FortuneWheelPurchaseEvent::FortuneWheelPurchaseEvent(std::shared_ptr<IWebService> web,
                                                     std::shared_ptr<FortuneWheelPurchaseRequest> request) :
    _web(std::move(web)), _request(std::move(request))
{}

void FortuneWheelPurchaseEvent::Execute()
{
    const auto self = Runtime::Self(this);
    // The request goes out as the caller built it; price type, segment and any ad token must be
    // set beforehand.
    _web->SendRequest<FortuneWheelPurchaseResponse>(
        _request,
        [self](FortuneWheelPurchaseResponse reply) {
            // A refusal gets a fixed text, while a transport failure keeps its own message.
            if (reply.Error.empty())
                self->OnEventSucceeded();
            else
                self->OnEventFailed(Failure("Fortune wheel purchase failed."));
        },
        [self](WebError error) { self->OnEventFailed(Failure(error.ErrorMessage())); });
}

} // namespace Quadrel::Core
