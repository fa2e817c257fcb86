#include "Core/Service/RewardCenter/RewardCenterProgressEvent.h"

#include "Core/Remote/Web/RewardCenter/RewardCenterProgressRequest.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

IWebService::Request RewardCenterProgressEvent::GenerateRequest()
{
    auto request = New<RewardCenterProgressRequest>(_endpoint);
    request->SetConfigId(Format("{0}", _configId));
    return request;
}

void RewardCenterProgressEvent::OnWebRequestSuccess(RewardCenterProgressResponse response)
{
    if (!response.Success()) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default,
                                              Format(" errorMessage : {0}", response.ErrorMessage().value_or(""))));
        return;
    }
    RewardCenterProgressModel = Core::RewardCenterProgressModel::From(response, DateTime::Now());
    OnEventSucceeded();
}

} // namespace Quadrel::Core
