#include "Core/Service/Login/PreLoginEvent.h"

#include "Core/Model/BuildInfo.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Login/LoginResponses.h"
#include "Core/Remote/Web/Login/PreLoginRequest.h"
#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

PreLoginEvent::PreLoginEvent(std::shared_ptr<IWebService> webService,
                             std::shared_ptr<IFacebookService> facebookService) :
    _webService(std::move(webService)), _facebookService(std::move(facebookService))
{}

void PreLoginEvent::Execute()
{
    const auto self = Runtime::Self(this);
    _webService->SendRequest<PreLoginResponse>(
        New<PreLoginRequest>(std::to_string(BuildInfo::BuildNumber()), std::string(BuildInfo::DeviceTypeStr())),
        [self](PreLoginResponse response) { self->OnReply(response); },
        [self](WebError error) { self->OnWebFailure(std::make_shared<WebError>(std::move(error))); });
}

PreLoginResult PreLoginEvent::ToResult(const PreLoginResponse& response, int buildNumber)
{
    PreLoginResult result{
        .FacebookStatus = response.FacebookStatus, .Version = buildNumber, .IpAddress = response.Client.IpAddress};
    if (const auto& update = response.VersionUpdate) {
        result.Version = update->AppVersion;
        result.HasForcedUpdate = update->ForcedUpdate;
        result.HasOptionalUpdate = !update->ForcedUpdate;
        result.StoreUrl = update->StoreUrl;
    }
    return result;
}

void PreLoginEvent::OnReply(const PreLoginResponse& response)
{
    // Set before the result is out, so that whoever continues on it already sees the social network's state.
    _facebookService->SetFacebookReachable(response.FacebookStatus);
    auto result = ToResult(response, BuildInfo::BuildNumber());
    _completion.TrySetResult(result);
    OnEventSucceedWithResult(std::move(result));
}

void PreLoginEvent::OnWebFailure(const ErrorPtr& error)
{
    Report(*this)
        .Then([&] { OnEventFailed(error); })
        .Then([&] { _completion.TrySetResult(PreLoginResult{.Error = error}); })
        .Finish();
}

} // namespace Quadrel::Core
