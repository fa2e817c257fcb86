#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <string>

namespace Quadrel::Core {

/// Asks the web API whether the user may buy the selected product; a refusal shows why.
class FraudCheckEvent final : public QueueableWebEvent<FraudCheckResponse, IWebService>
{
public:
    FraudCheckEvent(StoreServices services, PurchaseLocation location);

protected:
    Request GenerateRequest() override;
    void OnWebRequestSuccess(FraudCheckResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    void Refuse(ErrorType type, std::string message);
    void TrackSuspension(const SuspendInfo& suspension) const;

    StoreServices _s;
    std::string _productId;
    std::string _location;
};

} // namespace Quadrel::Core
