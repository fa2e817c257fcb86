/*
 * Feeds experiment configurations to the DravexManager instance and checks the variants it builds,
 * the lines it logs and the report string it makes from them. A parse takes a dictionary of
 * entries keyed by experiment name plus the current mediator, and replaces the variants held so
 * far. SetupWithDravexData is the guarded way in, which leaves them alone when there is nothing to
 * read.
 */
#include "Packages/CorvaneAds/Managed/DravexManager.h"

#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Support/LoopTest.h"

namespace Corvane::Ads::Managed {
namespace {

using Mediator = ZuvaConstants::MediatorType;

class DravexManagerTest : public LoopTest
{
protected:
    DravexManagerTest()
    {
        _console = Console::OnMessage().AddUntilRemoved(
            [this](const ConsoleMessage& message) { _log.push_back(message.Text); });
    }

    // The text must hold a JSON object, since the dictionary pointer is dereferenced unchecked.
    // Returning by value copies the dictionary out before the temporary that owns it goes away.
    static Core::VariantMap Configs(std::string_view json) { return *Core::Json::Deserialize(json).AsDictionary(); }
    // Compares line endings, so whatever the console puts in front of a message does not matter.
    std::size_t Logged(std::string_view text) const
    {
        return std::ranges::count_if(_log, [text](const std::string& line) { return line.ends_with(text); });
    }

    DravexManager& _manager = DravexManager::Instance();
    std::vector<std::string> _log;
    // Declared after _log, so it is destroyed before the list its callback writes to.
    Subscription _console;
};

TEST_F(DravexManagerTest, ExperimentsAreReadFromTheirEntriesAndMissingOnesStillGetARecord)
{
    // The entries mix value forms on purpose: the text "true" and the number 1 both read as true,
    // and context is JSON inside a string that is parsed again. An entry that is no dictionary
    // counts as found, yet leaves its flags off and its variant name unset.
    _manager.ParseConfigsAndInitializeVariants(
        Configs(R"({"zuva_mediator":{"variant":"alpha","enabled":true,"context":"{\"sdkKey\":\"k\"}"},
                    "zuva_banner":{"variant":"holdout","bannerSideLoadEnabled":true,"bannerHiddenLoadEnabled":"true"},
                    "zuva_expiredads_retry":"not a dictionary",
                    "zuva_ilrd_onloaded":{"ilrdOnLoadedEnabled":1}})"),
        Mediator::applovin);

    ASSERT_TRUE(_manager.MediatorVariant);
    EXPECT_EQ(_manager.MediatorVariant->MediatorType, Mediator::applovin);
    ASSERT_TRUE(_manager.MediatorVariant->Context.has_value());
    EXPECT_EQ(Core::Json::Serialize(Core::Variant(*_manager.MediatorVariant->Context)), R"({"sdkKey":"k"})");
    EXPECT_TRUE(_manager.BannerVariant->BannerSideLoadEnabled);
    EXPECT_TRUE(_manager.BannerVariant->BannerHiddenLoadEnabled);
    EXPECT_FALSE(_manager.BannerVariant->AdaptiveBannerRotateEnabled);
    EXPECT_FALSE(_manager.NetworkInitVariant->NetworksToDisable.has_value()) << "off: no list at all";
    EXPECT_FALSE(_manager.ExpiredAdsRetryVariant->EagerReloadExpiredAdsEnabled);
    EXPECT_TRUE(_manager.IlrdOnLoadedVariant->IlrdOnLoadedEnabled);
    ASSERT_TRUE(_manager.AmazonVariant);
    EXPECT_FALSE(_manager.AmazonVariant->Context.has_value());
    EXPECT_FALSE(_manager.AmazonVariant->VariantName.has_value());
    EXPECT_EQ(Logged("DravexManager: Experiment 'zuva_amazon' not found."), 1U);
    EXPECT_EQ(Logged("DravexManager: Experiment 'zuva_network_init' not found."), 1U);
    EXPECT_EQ(Logged("DravexManager: Experiment 'zuva_expiredads_retry' not found."), 0U) << "present, if odd";

    // The order is fixed by the manager and not by the configuration, where expiredads_retry
    // precedes ilrd_onloaded with nothing between. A record without a variant name is written as
    // (null).
    EXPECT_EQ(_manager.GetDravexExperimentsAndVariantsForReporting(),
              "zuva_mediator:alpha;zuva_banner:holdout;zuva_network_init:(null);zuva_expiredads_retry:(null);"
              "zuva_amazon:(null);zuva_ilrd_onloaded:(null)");
    EXPECT_EQ(_manager.ExpiredAdsRetryVariant->ToString(),
              R"([zuva_expiredads_retry: EagerReloadExpiredAdsEnabled=false ExperimentName="zuva_expiredads_retry" )"
              R"(VariantName=null ])");
    EXPECT_EQ(_manager.MediatorVariant->ToString(),
              R"([zuva_mediator: MediatorType="applovin" Context={"sdkKey":"k"} ExperimentName="zuva_mediator" )"
              R"(VariantName="alpha" ])");
}

TEST_F(DravexManagerTest, OnlyNetworksOfTheCurrentMediatorThatAreTurnedOffAreDisabled)
{
    // One network passes every condition. The entry off belongs to gam while the mediator is
    // applovin, meta is enabled, unity has no flag and so stays on, and odd is not a dictionary.
    // That leaves vungle.
    _manager.ParseConfigsAndInitializeVariants(Configs(R"({"zuva_network_init":{"enabled":true,"json":
            "{\"gam\":{\"off\":{\"enabled\":false}},\"applovin\":{\"vungle\":{\"enabled\":false},\"meta\":{\"enabled\":true},\"unity\":{},\"odd\":7}}"}})"),
                                               Mediator::applovin);
    ASSERT_TRUE(_manager.NetworkInitVariant->NetworksToDisable.has_value());
    EXPECT_EQ(*_manager.NetworkInitVariant->NetworksToDisable, std::vector<std::string>{"vungle"});
    EXPECT_EQ(_manager.NetworkInitVariant->ToString(),
              R"([zuva_network_init: NetworksToDisable=["vungle"] ExperimentName="zuva_network_init" )"
              R"(VariantName=null ])");

    // An enabled experiment whose JSON is an array gives an empty list, unlike the missing
    // experiment, which gives no list at all.
    _manager.ParseConfigsAndInitializeVariants(Configs(R"({"zuva_network_init":{"enabled":true,"json":"[1]"}})"),
                                               Mediator::gam);
    EXPECT_EQ(_manager.NetworkInitVariant->NetworksToDisable, std::vector<std::string>{});
}

TEST_F(DravexManagerTest, AnEmptyConfigurationKeepsThePreviousVariantsAndTheReportSkipsMissingOnes)
{
    // Holds only if no variants are set yet; any carried over from another test would show up
    // here.
    EXPECT_EQ(_manager.GetDravexExperimentsAndVariantsForReporting(), "");
    _manager.ParseConfigsAndInitializeVariants(Configs(R"({"zuva_banner":{"variant":"b"}})"), Mediator::gam);
    const InitializationConfiguration empty("c", Implementation::UniZuva, {});
    // Both calls pass admob but return after logging, hence two lines and a mediator that is still
    // gam.
    _manager.SetupWithDravexData(&empty, Mediator::admob);
    _manager.SetupWithDravexData(nullptr, Mediator::admob);
    EXPECT_EQ(Logged("DravexManager: Invalid initializationConfiguration or no configurations."), 2U);
    EXPECT_EQ(_manager.MediatorVariant->MediatorType, Mediator::gam);

    _manager.ClearDravexExperimentsAndVariantsForTesting();
    // The constructors take the experiment's own entry, not the whole configuration. Banner is set
    // first, yet mediator still leads the report, and the four null variants are skipped instead
    // of shown as (null).
    _manager.BannerVariant = std::make_shared<DravexManager::BannerExperiment>(Configs(R"({"variant":"holdout"})"));
    _manager.MediatorVariant =
        std::make_shared<DravexManager::MediatorExperiment>(Configs(R"({"variant":"alpha"})"), Mediator::gam);
    EXPECT_EQ(_manager.GetDravexExperimentsAndVariantsForReporting(), "zuva_mediator:alpha;zuva_banner:holdout");
}

} // namespace
} // namespace Corvane::Ads::Managed
