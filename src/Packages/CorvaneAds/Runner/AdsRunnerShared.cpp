/*
 * Ties the end of consent management to what listeners hear. The callback built here releases the
 * held mediator notice once, then reports consent, while a player change goes to whichever action
 * a runner has stored.
 */
#include "Packages/CorvaneAds/Runner/AdsRunnerShared.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads {

AdsRunnerShared& AdsRunnerShared::Current()
{
    return RunScoped<AdsRunnerShared>();
}

std::function<void()> AdsRunnerShared::ConsentManagementActionCompleteCallback(std::shared_ptr<UserContext> userContext)
{
    return [this, userContext = std::move(userContext)] {
        const auto consent = ConsentManager::Instance();
        if (MediatorNotice.hasReceivedCallback && !MediatorNotice.hasInvokedCallback) {
            // Set before the raise, so a listener that leads back into this callback cannot send
            // the notice a second time.
            MediatorNotice.hasInvokedCallback = true;
            MediatorSdkInitializationFinished.RaiseGuarded(MediatorNotice.sdk, MediatorNotice.log.value_or(""),
                                                           MediatorNotice.initialized.value_or(true));
            if (consent->EnablePassiveMode)
                return;
            if (!userContext) {
                ConsentChanged.RaiseGuarded(consent->ConsentStatusAtInitialization);
                return;
            }
        } else if (!userContext) {
            // With the notice not pending and no user context, there is no player change to
            // complete, so nothing is raised.
            return;
        }
        userContext->OnSetPlayerIdCompleted(consent->CmpEnabled);
        if (ConsentChanged.HasListeners())
            ConsentChanged.RaiseGuarded(consent->CurrentStatus());
    };
}

void AdsRunnerShared::OnPlayerIdChange(const std::shared_ptr<UserContext>& userContext) const
{
    if (OnPlayerIdChangeAction)
        OnPlayerIdChangeAction(userContext);
}

} // namespace Corvane::Ads
