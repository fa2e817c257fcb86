/*
 * Holds the four server calls of the fortune wheel: the catalogue, the player's state, the
 * purchase of a spin and the claim of a prize. Each sends one request, treats a non-empty `Error`
 * in the reply as failure and ends as succeeded or failed. The two fetching events store their
 * reply before they succeed, so a listener can read `Response` at once; the claim raises its prize
 * first instead.
 */
#include "Core/Service/FortuneWheel/FortuneWheelEvents.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Remote/Web/Wheel/FortuneWheelClaimRequest.h"
#include "Core/Remote/Web/Wheel/FortuneWheelPurchaseRequest.h"
#include "Core/Remote/Web/Wheel/FortuneWheelRequest.h"
#include "Core/Remote/Web/Wheel/FortuneWheelUserDataRequest.h"

namespace Quadrel::Core {

namespace {

ErrorPtr Failure(std::string message)
{
    return std::make_shared<Error>(ErrorType::Default, std::move(message));
}

} // namespace

// `data` may be null: the reply is then found in `Response` alone and the caller fills its own
// model.
FortuneWheelEvent::FortuneWheelEvent(std::shared_ptr<IWebService> web, std::shared_ptr<FortuneWheelData> data) :
    _web(std::move(web)), _data(std::move(data))
{}

void FortuneWheelEvent::Execute()
{
    const auto self = Runtime::Self(this);
    _web->SendRequest<FortuneWheelGetDataResponse>(
        New<FortuneWheelRequest>(std::string(BuildInfo::ClientOs())),
        [self](FortuneWheelGetDataResponse reply) {
            // Listeners see this fixed text and not the server's, whereas a transport error
            // reaches them as the original `WebError`.
            if (!reply.Error.empty()) {
                self->OnEventFailed(Failure("Fortune wheel event failed"));
                return;
            }
            if (self->_data)
                self->_data->Fill(reply.Checksum, reply.FreeWheels, reply.SuperWheels);
            // `reply` is moved from here on, so the catalogue is filled above; success comes last
            // because listeners read `Response`.
            self->Response = std::move(reply);
            self->OnEventSucceeded();
        },
        [self](WebError error) { self->OnEventFailed(std::make_shared<WebError>(std::move(error))); });
}

FortuneWheelUserEvent::FortuneWheelUserEvent(std::shared_ptr<IWebService> web, std::function<bool()> isFirstWheel,
                                             std::shared_ptr<FortuneWheelUserData> data) :
    _web(std::move(web)), _isFirstWheel(std::move(isFirstWheel)), _data(std::move(data))
{}

void FortuneWheelUserEvent::Execute()
{
    const auto self = Runtime::Self(this);
    _web->SendRequest<FortuneWheelUserResponse>(
        New<FortuneWheelUserDataRequest>(),
        [self](FortuneWheelUserResponse reply) {
            if (!reply.Error.empty()) {
                self->OnEventFailed(Failure("Fortune Wheel user response is null"));
                return;
            }
            // The flag is only ever raised: a server `false` becomes `true` when the callback says
            // so, but a server `true` stays when the callback is missing or says no.
            if (self->_isFirstWheel && self->_isFirstWheel())
                reply.IsFirstTime = true;
            // Filling after the correction gives the model the same first-time flag as `Response`.
            if (self->_data)
                self->_data->Fill(reply);
            self->Response = std::move(reply);
            self->OnEventSucceeded();
        },
        [self](WebError error) { self->OnEventFailed(std::make_shared<WebError>(std::move(error))); });
}

FortuneWheelPurchaseEvent::FortuneWheelPurchaseEvent(std::shared_ptr<IWebService> web,
                                                     std::shared_ptr<FortuneWheelPurchaseRequest> request) :
    _web(std::move(web)), _request(std::move(request))
{}

void FortuneWheelPurchaseEvent::Execute()
{
    const auto self = Runtime::Self(this);
    _web->SendRequest<FortuneWheelPurchaseResponse>(
        _request,
        [self](FortuneWheelPurchaseResponse reply) {
            // Success says only that the server took the purchase; the won wheel is not in this
            // event and has to be read from fresh user data.
            if (reply.Error.empty())
                self->OnEventSucceeded();
            else
                self->OnEventFailed(Failure("Fortune wheel purchase failed."));
        },
        [self](WebError error) { self->OnEventFailed(Failure(error.ErrorMessage())); });
}

FortuneWheelClaimEvent::FortuneWheelClaimEvent(std::shared_ptr<IWebService> web, std::int64_t claimId, bool isDouble) :
    _web(std::move(web)), _claimId(claimId), _isDouble(isDouble)
{}

void FortuneWheelClaimEvent::Execute()
{
    const auto self = Runtime::Self(this);
    _web->SendRequest<FortuneWheelClaimResponse>(
        New<FortuneWheelClaimRequest>(_claimId, _isDouble),
        [self](FortuneWheelClaimResponse reply) {
            // The server's reason is kept in the message here, unlike in the other events.
            if (!reply.Error.empty()) {
                self->OnEventFailed(Failure("OnWheelClaimFail: " + reply.Error));
                return;
            }
            // Listeners learn the prize before the event succeeds. Both steps use `reply` by
            // reference and so must run before this callback returns.
            Report(*self)
                .Then([&] { self->OnClaimWheelSucceed.RaiseToAll(reply.Type, reply.Prize); })
                .Then([&] { self->OnEventSucceeded(); })
                .Finish();
            Logger::Info("OnWheelClaimSuccess Succeed!");
        },
        [self](WebError error) { self->OnEventFailed(Failure("OnWheelClaimFail: " + error.ErrorMessage())); });
}

} // namespace Quadrel::Core
