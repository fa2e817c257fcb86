#pragma once

#include "Core/Model/Ads/AdPlacementModels.h"
#include "Core/Remote/Web/Ads/AdClaimRequest.h"
#include "Core/Remote/Web/Ads/AdResponses.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableWebEvent.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// Claims the reward of a watched ad. A reply in no known currency is a successful call with a failed result; the
/// result task is set before the outcome is reported.
class AdClaimEvent final : public QueueableWebEvent<AdClaimResponse, IWebService>
{
public:
    AdClaimEvent(std::string adType, std::shared_ptr<IWebService> web);

    Task<AdClaimResult> RequestTask() const { return _result.GetTask(); }

protected:
    Request GenerateRequest() override { return std::make_shared<AdClaimRequest>(_adType); }
    void OnWebRequestSuccess(AdClaimResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    std::string _adType;
    TaskCompletionSource<AdClaimResult> _result;
};

} // namespace Quadrel::Core
