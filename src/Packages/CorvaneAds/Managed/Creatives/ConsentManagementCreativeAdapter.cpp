/*
 * Presents the consent manager's first layer through the same load, show and close reports as an
 * ad. Loading fetches nothing and reports success at once. Showing reports the display first, and
 * the manager's callback later ends it with either a failure or a close.
 */
#include "Packages/CorvaneAds/Managed/Creatives/ConsentManagementCreativeAdapter.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/DeviceInfo.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads::Managed {

void ConsentManagementCreativeAdapter::LoadAd()
{
    if (const auto delegate = Delegate())
        delegate->OnLoadedAd(shared_from_this());
}

void ConsentManagementCreativeAdapter::ShowDirectAd(const std::string&)
{
    const auto self = shared_from_this();
    if (const auto delegate = Delegate())
        delegate->OnDisplayedAd(self);
    const auto manager = ConsentManager::Instance();
    if (!manager)
        return;
    // The callback holds the adapter weakly, so a pending consent layer does not keep it alive. If
    // the adapter is gone or destroyed by then, an error is still logged but nobody is told.
    manager->ShowFirstLayer(
        [weak = std::weak_ptr<ConsentManagementCreativeAdapter>(self)](const std::optional<std::string>& error) {
            const auto adapter = weak.lock();
            const auto delegate = adapter ? adapter->Delegate() : nullptr;
            // A blank error text counts as success and ends in OnClosedAd.
            if (error && !Runtime::IsBlank(*error)) {
                AdLogger::Warning("Failed to call ShowFirstLayer. Error: " + *error);
                if (delegate)
                    delegate->OnFailedToDisplayAd(adapter);
            } else if (delegate) {
                delegate->OnClosedAd(adapter);
            }
        });
}

} // namespace Corvane::Ads::Managed
