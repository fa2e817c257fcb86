#include "Packages/CorvaneTrack/AppLoadEvents.h"
#include "Packages/CorvaneTrack/PlayerEvents.h"
#include "Packages/CorvaneTrack/TrackAppLoadIdProvider.h"
#include "Packages/CorvaneTrack/TrackHeartbeat.h"
#include "Packages/CorvaneTrack/TrackUtils.h"
#include "Packages/CorvaneTrack/VskDependencyServicesTrack.h"
#include "tests/Packages/CorvaneTrack/BatchedTrackFixture.h"

using namespace Corvane::Services;
using namespace Corvane::Services::Track;
using Corvane::Core::VariantMap;

namespace {

class AppLoadIdTest : public Corvane::Testing::BatchedTrackFixture
{
protected:
    std::shared_ptr<TrackAppLoadIdProvider> MakeProvider(bool forServer = false)
    {
        auto provider = New<TrackAppLoadIdProvider>(_prefs, _client, _hooks, New<Corvane::Core::DeviceInfoDefault>(),
                                                    "3.2.1", forServer);
        _idProvider = provider;
        return provider;
    }

    /// The "counter" of every record of the last request, in order.
    std::vector<std::string> LastCounters()
    {
        std::vector<std::string> counters;
        for (const auto& record : LastRecords())
            if (const auto* counter = record.Find("counter"); counter && counter->AsString())
                counters.push_back(*counter->AsString());
            else
                counters.push_back(*record.Find("vtrackEvent")->AsString());
        return counters;
    }
};

TEST_F(AppLoadIdTest, IdsAreOddForAClientAndTheirServerFormIsEven)
{
    for (int round = 0; round < 50; ++round) {
        const std::int64_t client = TrackUtils::GenerateAppLoadId(false);
        const std::int64_t server = TrackUtils::GenerateAppLoadId(true);
        EXPECT_LT(client, 0);
        EXPECT_EQ(client & 1, 1);
        EXPECT_EQ(server & 1, 0);
        EXPECT_EQ(TrackUtils::ComputeServerLoadId(client), client - 1);
        EXPECT_EQ(TrackUtils::ComputeServerLoadId(server), server);
    }
    EXPECT_EQ(TrackUtils::ComputeServerLoadId(INT64_MIN + 1), INT64_MIN + 2);
}

TEST_F(AppLoadIdTest, TheFirstEntryOfARunMakesTheColdIdAndReportsTheRunOnce)
{
    const auto provider = MakeProvider();
    std::vector<std::int64_t> initialized;
    _hooks->AppLoadIdInitialized.AddForEventLifetime([&](std::int64_t id) { initialized.push_back(id); });
    const auto service = Start(false);
    SignIn(4000);
    static_cast<void>(service->LogCount(CountCall{.Counter = "first"}));
    ASSERT_EQ(initialized.size(), 1U);
    const std::int64_t cold = initialized[0];
    EXPECT_EQ(_prefs->GetLong(TrackAppLoadIdProvider::ColdAppLoadIdCounterKey, 0), 1);
    EXPECT_EQ(service->InitializeAppLoadId("again", false), cold);
    EXPECT_EQ(initialized.size(), 1U);

    service->SendImmediately();
    ASSERT_EQ(_web->Requests.size(), 1U);
    const auto reported = LastCounters();
    EXPECT_EQ(reported.front(), "cold_app_load_id");
    EXPECT_EQ(reported[1], "server_load_id");
    EXPECT_EQ(reported[2], "count.package_version");
    EXPECT_EQ(reported[reported.size() - 2], "demographic.player_demographics.1.0.0");
    EXPECT_EQ(reported.back(), "first");
    const auto records = LastRecords();
    EXPECT_EQ(*records[0].Find("value")->AsInteger(), cold);
    EXPECT_EQ(*records[0].Find("phylum")->AsString(), "CurrentAppLoadId");
    EXPECT_EQ(*records[0].Find("appLoadId")->AsString(), std::to_string(cold));
    EXPECT_EQ(*records[1].Find("value")->AsInteger(), cold - 1);
    EXPECT_EQ(*records[records.size() - 2].Find("channel")->AsString(), "app-7_appLoadId-metadata_internal");
}

TEST_F(AppLoadIdTest, TheNextRunReportsThePreviousColdIdAndARefreshRenewsTheCurrentId)
{
    _prefs->SetLong(TrackAppLoadIdProvider::ColdAppLoadIdKey, -99);
    const auto provider = MakeProvider();
    const auto service = Start(false);
    SignIn(4000);
    const auto cold = service->AppLoadId();
    ASSERT_TRUE(cold);
    const auto warm = service->RefreshAppLoadId("OnPause", true);
    ASSERT_TRUE(warm);
    EXPECT_NE(*warm, *cold);
    EXPECT_EQ(service->CurrentAppLoadId(), warm);
    EXPECT_EQ(service->AppLoadId(), cold);
    // The batched service accepted the refresh's report, so nothing is left to confirm.
    EXPECT_FALSE(_prefs->HasKey(TrackAppLoadIdProvider::WarmAppLoadIdKey));

    static_cast<void>(service->RefreshAppLoadId("OnResume", false));
    service->SendImmediately();
    const auto records = LastRecords();
    const auto named = [&](std::string_view counter) {
        std::vector<VariantMap> found;
        for (const auto& record : records)
            if (const auto* value = record.Find("counter"); value && *value->AsString() == counter)
                found.push_back(record);
        return found;
    };
    EXPECT_EQ(*named("cold_app_load_id").at(0).Find("value")->AsInteger(), -99);
    const auto warmIds = named("warm_app_load_id");
    ASSERT_EQ(warmIds.size(), 2U);
    EXPECT_EQ(*warmIds[0].Find("kingdom")->AsString(), "OnPause");
    EXPECT_EQ(*warmIds[0].Find("value")->AsInteger(), *cold);
    EXPECT_EQ(*warmIds[1].Find("phylum")->AsString(), "OnResume");
    EXPECT_FALSE(warmIds[1].Contains("kingdom"));
    EXPECT_EQ(*named("warm_app_load_counter").at(1).Find("value")->AsInteger(), 2);
}

TEST_F(AppLoadIdTest, TheHeartbeatCountsEveryTrackTypeForSampledPlayersAndPausesAfterTenFailedFlushes)
{
    const auto service = Start(false);
    auto heartbeat = New<TrackHeartbeat>(service, _heartBeat, _hooks, _client, nullptr);
    SignIn(12001);
    static_cast<void>(service->LogCount(CountCall{.Counter = "c"}));
    AdvanceSeconds(6);
    AcceptAll();
    AdvanceSeconds(56);
    EXPECT_EQ(_web->Requests.size(), 1U);

    SignIn(12000);
    static_cast<void>(service->LogInstall(InstallCall{.Channel = "x"}));
    static_cast<void>(service->LogInstall(InstallCall{.Channel = "y"}));
    AdvanceSeconds(6);
    AcceptAll();
    AdvanceSeconds(58);
    ASSERT_EQ(_web->Requests.size(), 3U);
    std::optional<VariantMap> beat;
    for (const auto& record : LastRecords())
        if (*record.Find("counter")->AsString() == "csharp")
            beat = record;
    ASSERT_TRUE(beat);
    const std::string genus = *beat->Find("genus")->AsString();
    EXPECT_TRUE(genus.starts_with("0:0;1:0;"));
    EXPECT_NE(genus.find(";11:2;"), std::string::npos);
    EXPECT_TRUE(genus.ends_with(";32:0"));
    EXPECT_EQ(*beat->Find("overrideAppId")->AsString(), "5005067");
    EXPECT_EQ(*beat->Find("kingdom")->AsString(), "MobileVSKHeartbeatV1.0");
    EXPECT_TRUE(beat->Contains("phylum"));
    AcceptAll();

    for (int failure = 0; failure < 10; ++failure)
        service->OnBatchFlush.Raise(OnBatchFlushEventArgs{false, false});
    EXPECT_EQ(heartbeat->JobScheduler()->State(), Corvane::Core::PeriodicJobSchedulerState::Stopped);
    service->OnBatchFlush.Raise(OnBatchFlushEventArgs{true, true});
    EXPECT_EQ(heartbeat->JobScheduler()->State(), Corvane::Core::PeriodicJobSchedulerState::Stopped);
    service->OnBatchFlush.Raise(OnBatchFlushEventArgs{true, false});
    EXPECT_EQ(heartbeat->JobScheduler()->State(), Corvane::Core::PeriodicJobSchedulerState::Running);
    heartbeat->Dispose();
}

TEST(TypedTrackEventTest, KindsWriteEachFieldByItsForm)
{
    VTrackCount count("count.x", "1.0.0");
    count.Set("kingdom", "").Set("playerId", 42).Set("counter", "");
    auto built = count.ToTrackEvent();
    ASSERT_TRUE(built);
    const std::string data = built->SerializeData();
    EXPECT_NE(data.find(R"("kingdom":"")"), std::string::npos);
    EXPECT_NE(data.find(R"("playerId":42)"), std::string::npos);
    EXPECT_EQ(data.find("counter"), std::string::npos);

    VTrackInstall install("install.x", "1.0.0");
    install.Set("kingdom", "");
    EXPECT_EQ(install.ToTrackEvent()->SerializeData().find("kingdom"), std::string::npos);
    EXPECT_FALSE(VTrackSocial("social.x", "1.0.0").ToTrackEvent());
    VTrackVisit visit("visit.x", "1.0.0");
    visit.Set("isActive", false).Set("nonsense", 1);
    EXPECT_NE(visit.ToTrackEvent()->SerializeData().find(R"("isActive":false)"), std::string::npos);

    VTrackWarmAppLoadId plain;
    plain.Action("x");
    EXPECT_EQ(plain.ToTrackEvent()->SerializeData().find("kingdom"), std::string::npos);
    VTrackDeviceRamProfile ram;
    ram.Architecture("not a type");
    EXPECT_NE(ram.ToTrackEvent()->SerializeData().find(R"("kingdom":"ram_3d")"), std::string::npos);
    VTrackPlayerDemographics demographics;
    demographics.SourceAppId("a");
    EXPECT_EQ(demographics.ToTrackEvent()->SerializeData().find("channel"), std::string::npos);
    demographics.SurfaceLocation("b");
    demographics.SourceLocation(VTrackPlayerDemographics::ESourceLocation::External);
    EXPECT_NE(demographics.ToTrackEvent()->SerializeData().find(R"("channel":"a_b_external")"), std::string::npos);
}

TEST(AutoCollectedEventsTest, VariablesAndTheStoredCopyGiveTheSwitches)
{
    auto prefs = New<Corvane::Core::InMemoryPreferences>();
    auto provider = New<AutoCollectedEventsRemoteConfigProvider>(
        nullptr, prefs, New<Corvane::Core::DeviceInfoDefault>(), "1.0", DravexEnvironment::Production);
    const auto parsed = provider->ParseVariables({{"disable_install", "TRUE"},
                                                  {"disable_visit", "yes"},
                                                  {"disabled_count_counter_dm1", "[]"},
                                                  {"disabled_auto_collection_dm2", R"(["A", ,"b" , "Count.Foo"])"}});
    EXPECT_TRUE(parsed.DisableInstall);
    EXPECT_FALSE(parsed.DisableVisit);
    EXPECT_TRUE(parsed.DisabledCountCounterDm1Set.empty());
    EXPECT_EQ(parsed.DisabledAutoCollectionDm2Set, (std::set<std::string>{"a", "b", "count.foo"}));

    EXPECT_FALSE(provider->GetCachedConfig());
    provider->CacheConfig(parsed);
    const auto cached = provider->GetCachedConfig();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->DisabledAutoCollectionDm2Set, parsed.DisabledAutoCollectionDm2Set);
    EXPECT_EQ(cached->DisabledCountCounterDm1Set, std::set<std::string>{""});
    EXPECT_TRUE(cached->DisableInstall);
}

TEST_F(AppLoadIdTest, TheContainerHandsOutOneBatchedServiceUnderEveryName)
{
    using Corvane::Core::Vsk;
    Vsk::Builder builder(Corvane::Core::VskSettings("app-7", "1.0"));
    builder.Register<VskDependencyServicesTrack>();
    builder.Set<ServiceClientBase>(_client);
    builder.Set<Corvane::Core::NetStatusBase>(_net);
    const auto vsk = builder.Build(true);
    const auto batched = vsk->Get<BatchedTrackService>();
    ASSERT_TRUE(batched);
    EXPECT_EQ(std::dynamic_pointer_cast<BatchedTrackService>(vsk->Get<TrackServiceBase>()), batched);
    EXPECT_EQ(std::dynamic_pointer_cast<BatchedTrackService>(vsk->Get<BatchedTrackServiceBase>()), batched);
    EXPECT_EQ(batched->TrackService(), vsk->Get<TrackServiceJson>());
    EXPECT_TRUE(vsk->Get<TrackHeartbeatBase>());
    EXPECT_TRUE(Await(batched->LogCount(CountCall{.Counter = "c"})).IsSuccessful());
    vsk->Dispose();
}

} // namespace

namespace {

using namespace Corvane::Services::Track;

TEST(NamedTrackEventTest, PropertiesLandInTheirKindsFields)
{
    VTrackGameEconomy economy;
    economy.Family(7);
    economy.Amount(30);
    economy.AggregateTotalStartingBalance(1070);
    economy.CurrencyFlow(VTrackGameEconomy::ECurrencyFlow::Mixed);
    economy.SetCustomData("ns", Corvane::Core::VariantMap{{"k", 1}});
    const auto built = economy.ToTrackEvent();
    ASSERT_TRUE(built);
    EXPECT_EQ(built->EventNamespace, std::optional<std::string>("ns"));
    EXPECT_EQ(built->EventName, "economy.game_economy");
    const std::string data = built->SerializeData();
    for (std::string_view member : {R"("family":"7")", R"("amount1":30)", R"("currency3":"1070")",
                                    R"("currencyFlow":"mixed")", R"("eventData":{"k":1})"})
        EXPECT_NE(data.find(member), std::string::npos) << member;
    EXPECT_EQ(built->StructureType(), EventStructureType::Extension);
    economy.Family(std::nullopt);
    EXPECT_EQ(economy.ToTrackEvent()->SerializeData().find("family"), std::string::npos);

    VTrackTermsOfService terms;
    terms.Action(VTrackTermsOfService::EAction::Accept);
    EXPECT_NE(terms.ToTrackEvent()->SerializeData().find(R"("counter":"TOS","kingdom":"accept")"), std::string::npos);
    VTrackGamePerformance performance;
    performance.GamePhase(99);
    EXPECT_NE(performance.ToTrackEvent()->SerializeData().find(R"("class":"InGame")"), std::string::npos);
}

} // namespace
