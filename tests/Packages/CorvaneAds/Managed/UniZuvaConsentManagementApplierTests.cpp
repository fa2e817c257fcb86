/*
 * Checks the applier half of the managed consent pair. Settings given to it are read back as ad
 * request parameters through a static call, and consent given to it is read back from a recording
 * mediator placed in the runner's static slot.
 */
#include "Packages/CorvaneAds/Managed/UniZuvaConsentFixture.h"

namespace Corvane::Ads::Managed {
namespace {

TEST_F(UniZuvaConsentTest, TheManagedPairIsBuiltForTheEngineAndItsSettingsBecomeRequestTargeting)
{
    ASSERT_NE(Applier(), nullptr);
    ASSERT_NE(Reporter(), nullptr);
    Applier()->SetShouldCollectConsent(true);
    Applier()->SetConsentManagementConfigAttributes("UserCentrics", true, false);
    EXPECT_EQ(Core::Json::Serialize(Core::Variant(*UniZuvaConsentManagementApplier::CmpAdEngineParameters())),
              R"({"custom.cmpVendor":"usercentrics","custom.cmpEnable":true,"custom.cmpShouldReprompt":false,)"
              R"("custom.shouldCollectConsent":true})");

    // A vendor of blanks only leaves custom.cmpVendor out altogether, while the collect flag set
    // earlier survives the second call.
    Applier()->SetConsentManagementConfigAttributes("  ", false, true);
    EXPECT_EQ(Core::Json::Serialize(Core::Variant(*UniZuvaConsentManagementApplier::CmpAdEngineParameters())),
              R"({"custom.cmpEnable":false,"custom.cmpShouldReprompt":true,"custom.shouldCollectConsent":true})");

    // The parameters exist only while UniZuva is the selected implementation; after a switch the
    // optional is empty.
    ConsentManager::Instance()->SetImplementation(Implementation::Native);
    EXPECT_FALSE(UniZuvaConsentManagementApplier::CmpAdEngineParameters().has_value());
}

TEST_F(UniZuvaConsentTest, ConsentReachesTheRunnersMediatorWhenThereIsOne)
{
    Applier()->ApplyConsent({{"applovin", true}}, true); // no mediator: nothing happens
    const auto mediator = std::make_shared<RecordingMediator>();
    UniZuvaAdsRunner::AdMediator() = mediator;
    Applier()->ApplyConsent({{"applovin", true}, {"meta", false}}, false);
    // One entry also proves that the call made without a mediator was not kept and delivered
    // later.
    ASSERT_EQ(mediator->Consents.size(), 1U);
    EXPECT_EQ(mediator->Consents[0].first, (std::map<std::string, bool>{{"applovin", true}, {"meta", false}}));
    EXPECT_FALSE(mediator->Consents[0].second);
    UniZuvaAdsRunner::AdMediator().reset();
}

} // namespace
} // namespace Corvane::Ads::Managed
