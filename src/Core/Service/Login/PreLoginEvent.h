#pragma once

#include "Core/Model/PreLoginResult.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>

namespace Quadrel::Core {

class IFacebookService;
class IWebService;
struct PreLoginResponse;

/// The check that runs before every sign-in: whether the social network answers, whether an update is due, and the
/// client's public address. Its result also comes when the call fails, then holding only the error.
class PreLoginEvent final : public QueueableEvent<PreLoginResult>
{
public:
    PreLoginEvent(std::shared_ptr<IWebService> webService, std::shared_ptr<IFacebookService> facebookService);

    void Execute() override;
    /// Completes once with the result, in both outcomes; never faults.
    Task<PreLoginResult> RequestTask() const { return _completion.GetTask(); }

    /// The result that a reply gives; `buildNumber` stands in for a version that the reply leaves out.
    static PreLoginResult ToResult(const PreLoginResponse& response, int buildNumber);

private:
    void OnReply(const PreLoginResponse& response);
    void OnWebFailure(const ErrorPtr& error);

    std::shared_ptr<IWebService> _webService;
    std::shared_ptr<IFacebookService> _facebookService;
    TaskCompletionSource<PreLoginResult> _completion;
};

} // namespace Quadrel::Core
