#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/JustForYouCampaignClaimRequest.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>

namespace Quadrel::Core {

/// Claims the reward of the personal offer; the server answers with an empty body, which counts as success.
class JustForYouCampaignClaimEvent final : public QueueableWebEvent<JustForYouCampaignClaimResponse, IWebService>
{
public:
    JustForYouCampaignClaimEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ILoadingController> loading) :
        QueueableWebEvent(std::move(web), std::move(loading))
    {}

protected:
    IWebService::Request GenerateRequest() override { return std::make_shared<JustForYouCampaignClaimRequest>(); }
    void OnWebRequestSuccess(JustForYouCampaignClaimResponse) override { OnEventSucceeded(); }
    void OnWebRequestFailure(WebError error) override { OnEventFailed(std::make_shared<WebError>(error)); }
};

} // namespace Quadrel::Core
