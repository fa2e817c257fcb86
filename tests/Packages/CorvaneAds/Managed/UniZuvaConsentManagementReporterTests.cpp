/*
 * Checks what the reporter puts into the event store. Reports are made first without and then with
 * a report service, the loop is stepped, and the stored events are read back by index as text
 * fields.
 */
#include "Packages/CorvaneAds/Managed/UniZuvaConsentFixture.h"

namespace Corvane::Ads::Managed {
namespace {

TEST_F(UniZuvaConsentTest, TheStartUpTimeIsReportedInWholeMillisecondsOnceThereIsAReportService)
{
    ConsentManagementReporter::UsercentricsSdkVersion() = "2.9";
    Reporter()->ReportUsercentricsInitialized(TimeSpan::FromMilliseconds(1250), true);
    Reporter()->ReportConsentStatus("controller-1", UserInteraction::AcceptAll);
    Step(2);
    EXPECT_TRUE(_factory.Store->Added.empty()) << "dropped without a report service";

    // Only reports made from here on are stored; the two dropped above are not replayed, as the
    // exact list of types below shows.
    Reporter()->SetReportService(_factory.Service);
    Reporter()->ReportUsercentricsInitialized(TimeSpan::FromMilliseconds(1250), true);
    // NoInteraction adds no event: of the two status reports only the Granular one is found in the
    // store.
    Reporter()->ReportConsentStatus("controller-1", UserInteraction::NoInteraction);
    Reporter()->ReportConsentStatus("controller-1", UserInteraction::Granular);
    Step(2);

    ASSERT_EQ(_factory.Types(), (std::vector<std::string>{"cmp_ad_consent_init", "cmp_ad_consent"}));
    const Core::VariantMap init = _factory.Fields(0);
    EXPECT_EQ(RecordingAdFactory::Text(init, "usercentricsInitializationTime"), "1250");
    EXPECT_EQ(RecordingAdFactory::Text(init, "usercentricsSdkVersion"), "2.9");
    EXPECT_EQ(RecordingAdFactory::Text(init, "shouldCollectConsent"), "true");
    const Core::VariantMap consent = _factory.Fields(1);
    EXPECT_EQ(RecordingAdFactory::Text(consent, "controllerId"), "controller-1");
    EXPECT_EQ(RecordingAdFactory::Text(consent, "userInteraction"), "Granular");
    EXPECT_EQ(RecordingAdFactory::Text(consent, "tcString"), _platform->TCString);
    // The version is held in static state, so it is emptied to keep "2.9" from lasting beyond this
    // test.
    ConsentManagementReporter::UsercentricsSdkVersion().clear();
}

} // namespace
} // namespace Corvane::Ads::Managed
