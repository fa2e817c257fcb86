/*
 * Covers both halves of the managed consent pair with a fixture of its own. The constructor puts
 * the pair into the shared ConsentManager, and each test fetches it from there. The applier's
 * effects are seen in the request parameters and in a recording mediator, the reporter's in the
 * events of the recording factory's store. Manager, runner and SDK version are reached through
 * static calls, so some tests put that state back at their end.
 */
#include "ManagedRunnerFixture.h"
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementApplier.h"
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementReporter.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Ads::Managed {
namespace {

using Testing::RecordingAdFactory;
using Testing::RecordingMediator;

class UniZuvaConsentTest : public Testing::ManagedRunnerTest
{
protected:
    // Registration comes before the selection of UniZuva, so the manager already knows the managed
    // pair when that implementation is chosen. The first test asserts that both halves then exist.
    UniZuvaConsentTest()
    {
        UniZuvaConsentManagementApplier::RegisterWithConsentManager();
        ConsentManager::Instance()->SetImplementation(Implementation::UniZuva);
        _factory.Start();
    }

    // Looks the applier up anew on each call, so it follows a change of implementation; the result
    // is null if the current applier has another type.
    std::shared_ptr<UniZuvaConsentManagementApplier> Applier() const
    {
        return std::dynamic_pointer_cast<UniZuvaConsentManagementApplier>(ConsentManager::Instance()->Applier);
    }
    std::shared_ptr<UniZuvaConsentManagementReporter> Reporter() const
    {
        return std::dynamic_pointer_cast<UniZuvaConsentManagementReporter>(ConsentManager::Instance()->Reporter);
    }

    RecordingAdFactory _factory;
};

TEST_F(UniZuvaConsentTest, TheManagedPairIsBuiltForTheEngineAndItsSettingsBecomeRequestTargeting)
{
    ASSERT_NE(Applier(), nullptr);
    ASSERT_NE(Reporter(), nullptr);
    // Set apart from the vendor attributes, yet it ends up in the same parameter map as
    // custom.shouldCollectConsent.
    Applier()->SetShouldCollectConsent(true);
    Applier()->SetConsentManagementConfigAttributes("UserCentrics", true, false);
    // The vendor is written in lower case: "UserCentrics" goes in and "usercentrics" comes out.
    // The optional is dereferenced directly, which needs UniZuva to be the selected
    // implementation.
    EXPECT_EQ(Core::Json::Serialize(Core::Variant(*UniZuvaConsentManagementApplier::CmpAdEngineParameters())),
              R"({"custom.cmpVendor":"usercentrics","custom.cmpEnable":true,"custom.cmpShouldReprompt":false,)"
              R"("custom.shouldCollectConsent":true})");

    // Replaces the three attributes as a whole. The blank vendor does not fall back to the earlier
    // one; its key disappears, while both switches show their new values.
    Applier()->SetConsentManagementConfigAttributes("  ", false, true);
    EXPECT_EQ(Core::Json::Serialize(Core::Variant(*UniZuvaConsentManagementApplier::CmpAdEngineParameters())),
              R"({"custom.cmpEnable":false,"custom.cmpShouldReprompt":true,"custom.shouldCollectConsent":true})");

    // From here Applier and Reporter must not be relied on, so the check goes through the static
    // call.
    ConsentManager::Instance()->SetImplementation(Implementation::Native);
    EXPECT_FALSE(UniZuvaConsentManagementApplier::CmpAdEngineParameters().has_value());
}

TEST_F(UniZuvaConsentTest, ConsentReachesTheRunnersMediatorWhenThereIsOne)
{
    Applier()->ApplyConsent({{"applovin", true}}, true); // no mediator: nothing happens
    const auto mediator = std::make_shared<RecordingMediator>();
    // AdMediator hands out the slot itself, so assigning to it is enough for the applier, built
    // earlier, to find the mediator at its next call.
    UniZuvaAdsRunner::AdMediator() = mediator;
    Applier()->ApplyConsent({{"applovin", true}, {"meta", false}}, false);
    ASSERT_EQ(mediator->Consents.size(), 1U);
    // The map arrives whole, refusals included: "meta" is passed as false and not left out.
    EXPECT_EQ(mediator->Consents[0].first, (std::map<std::string, bool>{{"applovin", true}, {"meta", false}}));
    EXPECT_FALSE(mediator->Consents[0].second);
    // Empties the static slot so that the runner does not keep this test's mediator.
    UniZuvaAdsRunner::AdMediator().reset();
}

TEST_F(UniZuvaConsentTest, TheStartUpTimeIsReportedInWholeMillisecondsOnceThereIsAReportService)
{
    ConsentManagementReporter::UsercentricsSdkVersion() = "2.9";
    // With no report service set yet, this report and the next are lost for good.
    Reporter()->ReportUsercentricsInitialized(TimeSpan::FromMilliseconds(1250), true);
    Reporter()->ReportConsentStatus("controller-1", UserInteraction::AcceptAll);
    Step(2);
    EXPECT_TRUE(_factory.Store->Added.empty()) << "dropped without a report service";

    Reporter()->SetReportService(_factory.Service);
    Reporter()->ReportUsercentricsInitialized(TimeSpan::FromMilliseconds(1250), true);
    // A status of NoInteraction leaves no trace in the store, so index 1 below belongs to the
    // Granular report.
    Reporter()->ReportConsentStatus("controller-1", UserInteraction::NoInteraction);
    Reporter()->ReportConsentStatus("controller-1", UserInteraction::Granular);
    Step(2);

    ASSERT_EQ(_factory.Types(), (std::vector<std::string>{"cmp_ad_consent_init", "cmp_ad_consent"}));
    const Core::VariantMap init = _factory.Fields(0);
    // The time span of 1250 milliseconds is stored as the plain number, without unit or fraction.
    EXPECT_EQ(RecordingAdFactory::Text(init, "usercentricsInitializationTime"), "1250");
    EXPECT_EQ(RecordingAdFactory::Text(init, "usercentricsSdkVersion"), "2.9");
    EXPECT_EQ(RecordingAdFactory::Text(init, "shouldCollectConsent"), "true");
    const Core::VariantMap consent = _factory.Fields(1);
    EXPECT_EQ(RecordingAdFactory::Text(consent, "controllerId"), "controller-1");
    EXPECT_EQ(RecordingAdFactory::Text(consent, "userInteraction"), "Granular");
    // The TC string is not passed to ReportConsentStatus; the stored value has to match the one
    // held by the fixture's platform.
    EXPECT_EQ(RecordingAdFactory::Text(consent, "tcString"), _platform->TCString);
    ConsentManagementReporter::UsercentricsSdkVersion().clear();
}

} // namespace
} // namespace Corvane::Ads::Managed
