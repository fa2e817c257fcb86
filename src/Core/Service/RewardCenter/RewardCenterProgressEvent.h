#pragma once

#include "Core/Model/RewardCenter/RewardCenterProgressModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterFetchRequest.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Quadrel::Core {

/// One step on the reward center's ladder: completing its first stage, completing it, or moving to the next stage.
class RewardCenterProgressEvent final : public QueueableWebEvent<RewardCenterProgressResponse, IWebService>
{
public:
    RewardCenterProgressEvent(std::shared_ptr<IWebService> web, RewardCenterProgressEndpointType endpoint,
                              std::int32_t configId) :
        QueueableWebEvent(std::move(web), nullptr), _endpoint(endpoint), _configId(configId)
    {}

    std::optional<Core::RewardCenterProgressModel> RewardCenterProgressModel;

protected:
    Request GenerateRequest() override;
    void OnWebRequestSuccess(RewardCenterProgressResponse response) override;
    void OnWebRequestFailure(WebError error) override { OnEventFailed(std::make_shared<WebError>(std::move(error))); }

private:
    RewardCenterProgressEndpointType _endpoint;
    std::int32_t _configId;
};

} // namespace Quadrel::Core
