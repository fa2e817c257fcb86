/*
 * Checks which controllers an ad factory makes and what it hands them: the shared report service
 * and credit queue, and the settings of an optional configuration. The factory runs over the
 * sandbox engine and a temporary folder. Settings are observed through the getters of the finished
 * controllers, so both the passing on and the fallback to defaults are covered. The mediator
 * factory is tested beside it and makes nothing for any type tried.
 */
#include "Packages/CorvaneAds/Managed/CompanionFixture.h"

#include "Packages/CorvaneAds/Managed/SandboxAdEngine.h"
#include "Packages/CorvaneAds/Managed/Slots/AdFactory.h"
#include "Packages/CorvaneAds/Managed/Slots/BannerController.h"
#include "Packages/CorvaneAds/Managed/Slots/MediatorFactory.h"
#include "Packages/CorvaneAds/Managed/Slots/PrestitialController.h"
#include "Packages/CorvaneAds/Managed/Slots/RewardedController.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Support/TemporaryFolder.h"

namespace Corvane::Ads::Managed {
namespace {

using Mediator = ZuvaConstants::MediatorType;

class AdFactoryTest : public CompanionTest
{
protected:
    std::shared_ptr<AdFactory> Make(std::shared_ptr<const InitializationConfiguration> configuration = nullptr)
    {
        // The factory is returned without being started. A test that calls Start also calls
        // Destroy; the others only create ads, which works without it.
        return std::make_shared<AdFactory>(std::move(configuration), Mediator::applovin, nullptr,
                                           AdEngineEndpoint{_engine, "https://ads.test", true}, _folder.Path());
    }

    TemporaryFolder _folder;
    std::shared_ptr<Testing::SandboxAdEngine> _engine = std::make_shared<Testing::SandboxAdEngine>();
};

TEST_F(AdFactoryTest, NoMediatorIsSupported)
{
    // The level is set first so that the errors expected below are logged at all.
    AdLogger::SetSessionVariables(AdLogger::LogLevel::Error, Implementation::UniZuva);
    MediatorFactory factory;
    for (const auto [type, name] : {std::pair{Mediator::applovin, "applovin"}, std::pair{Mediator::gam, "gam"},
                                    std::pair{Mediator::admob, "admob"}, std::pair{Mediator::unknown, "unknown"}}) {
        EXPECT_EQ(factory.create(type), nullptr);
        // One error is expected in each round, so the errors of the round before must be gone by
        // then.
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        // Only the end is compared, because the logged line has more text in front of the message.
        EXPECT_TRUE(errors[0].ends_with(std::string("mediator class ") + name + " not supported")) << errors[0];
    }
}

TEST_F(AdFactoryTest, EveryControllerSharesTheFactorysServicesAndConfiguration)
{
    const auto configuration = std::make_shared<InitializationConfiguration>(
        "engine", Implementation::UniZuva, Core::VariantMap{{"interstitialLoadRetry", true}});
    const auto factory = Make(configuration);
    factory->Start();

    const auto first = std::dynamic_pointer_cast<InterstitialController>(factory->CreateInterstitialAd("inter"));
    const auto second = std::dynamic_pointer_cast<InterstitialController>(factory->CreateInterstitialAd("inter"));
    ASSERT_TRUE(first && second);
    // Asking twice for the same slot name gives two controllers; the factory does not hand out the
    // first one again.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parameters()->ReportService, factory->ReportService());
    EXPECT_EQ(first->Parameters()->SlotType, AdSlotType::Interstitial);
    // The default is false, as the next test shows, so true can only come from the configuration.
    EXPECT_TRUE(first->GetShouldRetryLoad());
    EXPECT_NE(std::dynamic_pointer_cast<PrestitialController>(factory->CreatePrestitialAd("pre")), nullptr);
    const auto rewarded = std::dynamic_pointer_cast<RewardedController>(factory->CreateRewardedAd("reward"));
    ASSERT_NE(rewarded, nullptr);
    // Parameters() gives the base type. The static cast is unchecked and relies on a rewarded
    // controller being built with fullscreen parameters.
    EXPECT_EQ(static_cast<const FullscreenAdControllerParameters*>(rewarded->Parameters())->IncentivizedCreditQueue,
              factory->IncentivizedCreditQueue());

    const auto banner =
        std::dynamic_pointer_cast<BannerController>(factory->CreateBannerAd("banner", AdSize{320, 50}, 4, 9));
    ASSERT_NE(banner, nullptr);
    const auto* parameters = static_cast<const BannerAdControllerParameters*>(banner->Parameters());
    // A banner placed by coordinates has no anchor, so its position stays Unset and the 4 arrives
    // as X.
    EXPECT_EQ(parameters->BannerPosition, BannerPosition::Unset);
    EXPECT_FALSE(parameters->UseSafeAreaOnly);
    EXPECT_EQ(parameters->X, 4);
    EXPECT_EQ(banner->Width(), 320);
    // The ads are disposed before the factory is destroyed, since they use its report service.
    for (const auto& ad : std::initializer_list<std::shared_ptr<AdBase>>{first, second, banner})
        ad->Dispose();
    factory->Destroy();
}

TEST_F(AdFactoryTest, ControllersOfAFactoryWithoutConfigurationUseTheirDefaults)
{
    const auto factory = Make();
    const auto ad = std::dynamic_pointer_cast<InterstitialController>(factory->CreateInterstitialAd("inter"));
    EXPECT_FALSE(ad->Parameters()->Configurations);
    // With no configuration each getter falls back to its own value: 15 seconds for the time-out,
    // 3600 for the precache and no retry.
    EXPECT_EQ(ad->GetDefaultInterstitialTimeoutSeconds(), 15);
    EXPECT_EQ(ad->GetPrecacheTTL(), 3600);
    EXPECT_FALSE(ad->GetShouldRetryLoad());
    ad->Dispose();
}

TEST_F(AdFactoryTest, ConfigurationValuesAreTakenOnlyWhenOfTheAskedType)
{
    // A value counts only if its stored type is the one the getter asks for; it is not converted.
    // The 60 would fit into 32 bits, yet it is stored as 64 bits, so the getter returns 3600.
    const auto factory = Make(
        std::make_shared<InitializationConfiguration>("engine", Implementation::UniZuva,
                                                      Core::VariantMap{{"prestitialLoadInterval", std::int64_t{600}},
                                                                       {"precacheTTL", std::int64_t{60}},
                                                                       {"interstitialLoadRetry", nullptr}}));
    const auto pre = std::dynamic_pointer_cast<PrestitialController>(factory->CreatePrestitialAd("pre"));
    EXPECT_EQ(pre->GetDefaultPrestitialLoadInterval(), 600) << "a 64-bit value asked as 64 bits";
    EXPECT_EQ(pre->GetPrecacheTTL(), 3600) << "a 64-bit value asked as 32 bits gives the default";
    EXPECT_FALSE(pre->GetShouldRetryLoad()) << "null gives the default";
    static_cast<PrestitialAd&>(*pre).Dispose();
}

} // namespace
} // namespace Corvane::Ads::Managed
