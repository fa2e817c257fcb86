/*
 * Sends one request for the player's wheel state and turns the answer into the success or failure
 * of this queued event, filling the shared user data on the way.
 */
#include "Core/Service/FortuneWheel/FortuneWheelUserEvent.h"

#include "Core/Remote/Web/Wheel/FortuneWheelUserDataRequest.h"

namespace Quadrel::Core {

namespace {

ErrorPtr Failure(std::string message)
{
    return std::make_shared<Error>(ErrorType::Default, std::move(message));
}

} // namespace

FortuneWheelUserEvent::FortuneWheelUserEvent(std::shared_ptr<IWebService> web, std::function<bool()> isFirstWheel,
                                             std::shared_ptr<FortuneWheelUserData> data) :
    _web(std::move(web)), _isFirstWheel(std::move(isFirstWheel)), _data(std::move(data))
{}

void FortuneWheelUserEvent::Execute()
{
    // Both callbacks hold this reference, so the event outlives a caller that drops it before the
    // answer comes.
    const auto self = Runtime::Self(this);
    _web->SendRequest<FortuneWheelUserResponse>(
        New<FortuneWheelUserDataRequest>(),
        [self](FortuneWheelUserResponse reply) {
            // Leaves before anything is written, so the user data and Response keep their earlier
            // contents.
            if (!reply.Error.empty()) {
                self->OnEventFailed(Failure("Fortune Wheel user response is null"));
                return;
            }
            // Has to precede Fill and the move, so that both copies carry the flag.
            if (self->_isFirstWheel && self->_isFirstWheel())
                reply.IsFirstTime = true;
            if (self->_data)
                self->_data->Fill(reply);
            self->Response = std::move(reply);
            self->OnEventSucceeded();
        },
        [self](WebError error) { self->OnEventFailed(std::make_shared<WebError>(std::move(error))); });
}

} // namespace Quadrel::Core
