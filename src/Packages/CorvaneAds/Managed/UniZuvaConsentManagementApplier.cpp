/*
 * Connects the consent manager to the managed engine: settings are collected in Parameters for ad
 * requests to read, while consent statuses go directly to the current mediator. The static methods
 * work through the consent manager's instance, so RegisterWithConsentManager must run before the
 * manager is switched to the managed engine.
 */
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementApplier.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Managed/UniZuvaAdsRunner.h"
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementReporter.h"

namespace Corvane::Ads::Managed {

std::optional<Core::VariantMap> UniZuvaConsentManagementApplier::CmpAdEngineParameters()
{
    // Null for a missing applier or one of another class; ad requests then get no consent settings
    // at all, rather than default ones.
    const auto applier =
        std::dynamic_pointer_cast<UniZuvaConsentManagementApplier>(ConsentManager::Instance()->Applier);
    if (!applier)
        return std::nullopt;
    return applier->Parameters.ParameterKeyValuePairs();
}

void UniZuvaConsentManagementApplier::RegisterWithConsentManager()
{
    ConsentManager::SetManagedPairMaker([](ConsentManager& manager) {
        // Applier and reporter are replaced together, and the new applier starts with all flags
        // false and no vendor.
        manager.Applier = std::make_shared<UniZuvaConsentManagementApplier>();
        manager.Reporter = std::make_shared<UniZuvaConsentManagementReporter>();
    });
}

void UniZuvaConsentManagementApplier::ApplyConsent(const std::map<std::string, bool>& consentStatuses,
                                                   bool isSubjectToGdpr)
{
    // Read at call time, so consent goes to the mediator of the latest start.
    if (const std::shared_ptr<IMediator> mediator = UniZuvaAdsRunner::AdMediator())
        mediator->SetGdprConsent(consentStatuses, isSubjectToGdpr);
}

void UniZuvaConsentManagementApplier::SetShouldCollectConsent(bool cmpShouldCollectConsent)
{
    Parameters.ShouldCollectConsent = cmpShouldCollectConsent;
}

void UniZuvaConsentManagementApplier::SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                                                           bool cmpShouldReprompt)
{
    // Goes through the setter because it lower-cases the vendor; the flags are stored as given.
    Parameters.SetVendor(vendor);
    Parameters.CmpEnabled = cmpEnabled;
    Parameters.CmpShouldReprompt = cmpShouldReprompt;
}

} // namespace Corvane::Ads::Managed
