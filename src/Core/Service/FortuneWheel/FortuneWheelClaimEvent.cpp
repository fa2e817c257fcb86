/*
 * Claims the prize of one wheel by its claim id and hands the prize to listeners before the event
 * itself succeeds. Refusals by the server and transport errors both become a default error whose
 * text begins with the same prefix.
 */
#include "Core/Service/FortuneWheel/FortuneWheelClaimEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Web/Wheel/FortuneWheelClaimRequest.h"

namespace Quadrel::Core {

namespace {

ErrorPtr Failure(std::string message)
{
    return std::make_shared<Error>(ErrorType::Default, std::move(message));
}

} // namespace

FortuneWheelClaimEvent::FortuneWheelClaimEvent(std::shared_ptr<IWebService> web, std::int64_t claimId, bool isDouble) :
    _web(std::move(web)), _claimId(claimId), _isDouble(isDouble)
{}

void FortuneWheelClaimEvent::Execute()
{
    const auto self = Runtime::Self(this);
    _web->SendRequest<FortuneWheelClaimResponse>(
        New<FortuneWheelClaimRequest>(_claimId, _isDouble),
        [self](FortuneWheelClaimResponse reply) {
            // A reply can arrive and still carry a refusal; returning here keeps its prize from
            // being announced.
            if (!reply.Error.empty()) {
                self->OnEventFailed(Failure("OnWheelClaimFail: " + reply.Error));
                return;
            }
            // The steps hold `reply` by reference, so the chain has to finish inside this
            // callback.
            Report(*self)
                .Then([&] { self->OnClaimWheelSucceed.RaiseToAll(reply.Type, reply.Prize); })
                .Then([&] { self->OnEventSucceeded(); })
                .Finish();
            Logger::Info("OnWheelClaimSuccess Succeed!");
        },
        [self](WebError error) { self->OnEventFailed(Failure("OnWheelClaimFail: " + error.ErrorMessage())); });
}

} // namespace Quadrel::Core
