/*
 * Builds the init-config request and turns its text answer into a GetConfigResponse. The
 * constructors fill the context, either from the ads manager's current state or from given
 * parameters, so the body is complete before Execute sends it through the base class.
 */
#include "Packages/CorvaneAds/Requests/GetConfigRequest.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Requests/DeviceInfo.h"
#include "Packages/CorvaneAds/Requests/IGetConfigRequest.h"
#include "Packages/CorvaneCore/Util/Option.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

GetConfigRequest::GetConfigRequest(AdEngineEndpoint endpoint, const std::string& playerId, std::string authToken) :
    BaseAdEngineRequest(std::move(endpoint), GET_CONFIG_PATH, "POST", std::move(authToken))
{
    // These stay empty without a manager or a context, and AddContexts then gets null for both. As
    // locals they keep the objects alive while it reads the raw pointers.
    std::shared_ptr<UserContext> user;
    std::shared_ptr<DravexContext> experiment;
    if (const auto manager = ZuvaManager::Instance(); manager && manager->Context()) {
        user = manager->Context()->GetUserContext();
        experiment = manager->Context()->GetDravexContext();
    }
    AddContexts(true, user.get(), experiment.get());
    // The contexts are already in place here, so a blank id leaves out only what follows.
    if (Runtime::IsBlank(playerId))
        return;
    AddToContext(PLAYER_ID_KEY, playerId);
    AddCrashData();
}

GetConfigRequest::GetConfigRequest(AdEngineEndpoint endpoint) :
    GetConfigRequest(std::move(endpoint), AdEngineRequestParameters::Current())
{}

// A missing token becomes an empty one, because the base class takes a plain string.
GetConfigRequest::GetConfigRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters) :
    BaseAdEngineRequest(std::move(endpoint), GET_CONFIG_PATH, "POST", parameters.AuthToken.value_or(""))
{
    ApplyParameters(parameters);
    AddCrashData();
}

// The prefix and the constant join into one key, such as
// "custom.zuva_crashData.didCrashLastSession".
void GetConfigRequest::AddCrashData()
{
    AddToContext(std::string("custom.") + DID_CRASH_LAST_SESSION_TEXT, NativeInterface::DidLastSessionCrash());
    AddToContext(std::string("custom.") + TIME_SINCE_LAST_CRASH_TEXT, NativeInterface::TimeSinceLastCrashMs());
}

void GetConfigRequest::Execute(IGetConfigRequest::Success getConfigSuccess, IGetConfigRequest::Failure getConfigFailure,
                               int retryLimit)
{
    // The callback owns the success handler and does not refer to this request. Parsing happens
    // only on a successful answer, and the handler must be callable.
    SendRequest([success = std::move(getConfigSuccess)](
                    const std::optional<std::string>& text) { success(GetConfigResponse::Parse(text)); },
                std::move(getConfigFailure), retryLimit);
}

} // namespace Corvane::Ads
