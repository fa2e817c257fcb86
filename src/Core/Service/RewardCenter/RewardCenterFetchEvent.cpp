#include "Core/Service/RewardCenter/RewardCenterFetchEvent.h"

#include "Runtime/Enum.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

void RewardCenterFetchEvent::OnWebRequestSuccess(FetchRewardCenterResponse response)
{
    if (!response.Success()) {
        const auto type = static_cast<RewardCenterResponseErrorType>(response.ErrorCode());
        OnEventFailed(
            std::make_shared<Error>(ErrorType::Default, Format(" errorMessage : {0} error type : {1}",
                                                               response.ErrorMessage().value_or(""), EnumName(type))));
        return;
    }
    RewardCenterModel = Core::RewardCenterModel::From(response, DateTime::Now());
    OnEventSucceeded();
}

} // namespace Quadrel::Core
