/*
 * One template serves the replies that carry a run and need no special treatment on refusal. It
 * checks the result code and leaves reading and applying the run to ApplyVedozoUserData. The
 * aliases at the end bind each reply type to a handler name.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Remote/Game/Response/VedozoRun.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class IVedozoService;

/// VedozoRetry, VedozoRetryCancel, VedozoBuyOptionsCancel, VedozoMiniPrize and VedozoFinalPrize: a decision of the run,
/// applied when the server accepted it.
template <class TReply> class VedozoRunDecisionCommand final : public AbstractResponseCommand<TReply>
{
public:
    explicit VedozoRunDecisionCommand(const ServiceLocatorPtr& locator) :
        _vedozo(RequireService<IVedozoService>(locator, "the tournament service"))
    {}

protected:
    // TReply must offer ErrorCode and UserData, as types derived from VedozoRunResponse do.
    void ExecuteCommand(TReply& reply) override
    {
        // The result is dropped on purpose of flow: an unreadable run is already logged by ReadRun
        // and leaves the service unchanged.
        if (reply.ErrorCode == ResultCode::Ok)
            ApplyVedozoUserData(*_vedozo, reply.UserData);
    }

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

using VedozoRetryResponseCommand = VedozoRunDecisionCommand<VedozoRetryResponse>;
using VedozoRetryCancelResponseCommand = VedozoRunDecisionCommand<VedozoRetryCancelResponse>;
using VedozoBuyOptionsCancelResponseCommand = VedozoRunDecisionCommand<VedozoBuyOptionsCancelResponse>;
using VedozoMiniPrizeResponseCommand = VedozoRunDecisionCommand<VedozoMiniPrizeResponse>;
using VedozoFinalPrizeResponseCommand = VedozoRunDecisionCommand<VedozoFinalPrizeResponse>;

} // namespace Quadrel::Core
