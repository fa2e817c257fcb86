#pragma once

#include "Core/Model/RewardCenter/RewardCenterModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterFetchRequest.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>

namespace Quadrel::Core {

/// Fetches the reward center's ladder; the model is set before success is reported. A reply that reports no success
/// fails with its message and error type.
class RewardCenterFetchEvent final : public QueueableWebEvent<FetchRewardCenterResponse, IWebService>
{
public:
    explicit RewardCenterFetchEvent(std::shared_ptr<IWebService> web) : QueueableWebEvent(std::move(web), nullptr) {}

    std::shared_ptr<Core::RewardCenterModel> RewardCenterModel;

protected:
    Request GenerateRequest() override { return New<RewardCenterFetchRequest>(); }
    void OnWebRequestSuccess(FetchRewardCenterResponse response) override;
    void OnWebRequestFailure(WebError error) override { OnEventFailed(std::make_shared<WebError>(std::move(error))); }
};

} // namespace Quadrel::Core
