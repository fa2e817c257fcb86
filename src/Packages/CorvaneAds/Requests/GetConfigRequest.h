#pragma once

#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Packages/CorvaneAds/Requests/IGetConfigRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <string>

namespace Corvane::Ads {

/// Asks the ad decision engine for the ads runtime's init configuration.
class GetConfigRequest final : public BaseAdEngineRequest, public IGetConfigRequest
{
public:
    static constexpr const char* GET_CONFIG_PATH = "getInitConfig";
    static constexpr const char* PLAYER_ID_KEY = "alternateUserId.playerId";
    static constexpr const char* CRASH_DATA_TEXT = "zuva_crashData";
    static constexpr const char* DID_CRASH_LAST_SESSION_TEXT = "zuva_crashData.didCrashLastSession";
    static constexpr const char* TIME_SINCE_LAST_CRASH_TEXT = "zuva_crashData.timeSinceLastCrashMs";

    /// The device, the user and the experiment of the manager's context; with a player id, the id and the SDK's
    /// crash data of the last session. A blank player id sends neither.
    GetConfigRequest(AdEngineEndpoint endpoint, const std::string& playerId, std::string authToken);
    /// The current manager's contexts and auth token, then the SDK's crash data.
    explicit GetConfigRequest(AdEngineEndpoint endpoint);
    /// The body those parameters give, then the SDK's crash data.
    GetConfigRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters);

    /// The base's send, its answer read as a `GetConfigResponse`; a failure is passed on as it came.
    void Execute(IGetConfigRequest::Success getConfigSuccess, IGetConfigRequest::Failure getConfigFailure,
                 int retryLimit) override;

private:
    void AddCrashData();
};

} // namespace Corvane::Ads
