/*
 * Asks the server for the wheels offered to this client's operating system, fills the catalogue if
 * there is one, keeps the reply and then reports success.
 */
#include "Core/Service/FortuneWheel/FortuneWheelEvent.h"

#include "Core/Model/BuildInfo.h"
#include "Core/Remote/Web/Wheel/FortuneWheelRequest.h"

namespace Quadrel::Core {

namespace {

ErrorPtr Failure(std::string message)
{
    return std::make_shared<Error>(ErrorType::Default, std::move(message));
}

} // namespace

FortuneWheelEvent::FortuneWheelEvent(std::shared_ptr<IWebService> web, std::shared_ptr<FortuneWheelData> data) :
    _web(std::move(web)), _data(std::move(data))
{}

void FortuneWheelEvent::Execute()
{
    const auto self = Runtime::Self(this);
    _web->SendRequest<FortuneWheelGetDataResponse>(
        New<FortuneWheelRequest>(std::string(BuildInfo::ClientOs())),
        [self](FortuneWheelGetDataResponse reply) {
            // The server's own error text is replaced by a fixed one; a transport error below is
            // passed on unchanged.
            if (!reply.Error.empty()) {
                self->OnEventFailed(Failure("Fortune wheel event failed"));
                return;
            }
            // The catalogue has to be filled before the next step moves `reply` away, which would
            // leave its lists without usable content.
            if (self->_data)
                self->_data->Fill(reply.Checksum, reply.FreeWheels, reply.SuperWheels);
            self->Response = std::move(reply);
            self->OnEventSucceeded();
        },
        [self](WebError error) { self->OnEventFailed(std::make_shared<WebError>(std::move(error))); });
}

} // namespace Quadrel::Core
