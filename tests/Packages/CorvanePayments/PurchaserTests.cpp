/*
 * Tests the purchaser's own decisions: when it starts the store, retries, refreshes products, lets
 * a buyer through and builds the web store link. A scripted store replaces the billing plug-in,
 * and a service client becomes ready when the test resolves its wait or raises its event. Build
 * installs a store factory that hands the purchaser a ScriptedStore and keeps it in the fixture,
 * where the tests read its counters. That factory is static and refers to the fixture, so it is
 * removed again on teardown. Tests that build repeatedly dispose the old purchaser first.
 */
#include "PurchaseFixture.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvanePayments/Stores/StoreCommon.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Common/ServiceSession.h"

#include <filesystem>
#include <fstream>

namespace PurchaseTesting {
namespace {

using Corvane::Core::Result;
using Corvane::Core::VariantMap;
using Runtime::Task;

/// A store whose answers the test decides, counting what it was asked.
class ScriptedStore final : public StoreCommon
{
public:
    ScriptedStore(StoreContext context) :
        StoreCommon(context),
        _factory(New<TransactionFactoryBase>(context.Purchaser, context.Service, context.Tracker, context.Settings))
    {}

    std::shared_ptr<TransactionFactoryBase> TransactionFactory() const override { return _factory; }
    Task<Result<>> Initialize() override
    {
        // Counted before the answer is chosen, so failed attempts count too; the retry test
        // depends on that.
        ++Initializations;
        return Task<Result<>>::FromResult(InitializeSucceeds ? Result<>::Success()
                                                             : Result<>::Error({}, std::string("No store")));
    }
    bool PostInitialize() override { return true; }
    void Dispose() override {}
    void OnResume() override {}
    Task<FetchProductsResult> FetchProducts() override
    {
        ++ProductFetches;
        // No products, yet a successful status: it is success that sets the five-minute wait
        // before the next refresh.
        return Task<FetchProductsResult>::FromResult(
            FetchProductsResult::Success({{}, {}, PurchasableItemsStatus::Successful}));
    }
    Task<FetchStoreProductsResult> FetchStoreProducts(std::vector<std::optional<std::string>>) override
    {
        return Task<FetchStoreProductsResult>::FromResult(FetchStoreProductsResult::Success({}));
    }
    Task<InAppPurchaseServiceResult> InitializePurchase(std::shared_ptr<PurchaseRequest>) override
    {
        return Task<InAppPurchaseServiceResult>::FromResult(PrePurchase);
    }
    Task<Result<>> Purchase(std::shared_ptr<PurchaseRequest>, std::shared_ptr<AdditionalPurchaseParams>) override
    {
        // Counts the purchases that got as far as the store. It accepts them without any callback,
        // so none of them completes.
        ++Purchases;
        return Task<Result<>>::FromResult(Result<>::Success());
    }
    Task<Result<>> FinishPurchase(TransactionPtr) override { return Task<Result<>>::FromResult(Result<>::Success()); }
    void OnInitializationCallback(const Reply&) override {}
    void OnGetProductsCallback(const Reply&) override {}
    void OnPurchaseCallback(const Reply&) override {}
    void OnRestorePurchaseCallback(const Reply&) override {}
    void OnFinishPurchaseCallback(const Reply&) override {}
    std::string StorePrefix() const override { return "scripted_"; }

    bool InitializeSucceeds = true;
    // By default the check before a purchase fails as if the server could not be reached, which
    // leaves the decision to the cached screen result.
    InAppPurchaseServiceResult PrePurchase = InAppPurchaseServiceResult::Error({}, std::string("unreachable"));
    int Initializations = 0;
    int ProductFetches = 0;
    int Purchases = 0;

private:
    std::shared_ptr<TransactionFactoryBase> _factory;
};

/// A service client that is ready when the test says so.
class ReadyLaterClient final : public Corvane::Services::ServiceClientBase
{
public:
    using Json = Task<Corvane::Services::ServiceJsonResult>;
    using Text = Task<Corvane::Services::ServiceTextResult>;

    Json RequestJson(std::string, Corvane::Core::WebMethod, Corvane::Services::ServiceRequestOptions) override
    {
        return {};
    }
    Text RequestString(std::string, Corvane::Core::WebMethod, Corvane::Services::ServiceRequestOptions) override
    {
        return {};
    }
    Text SimpleRequestString(std::string, Corvane::Core::WebMethod, Corvane::Services::ServiceRequestOptions) override
    {
        return {};
    }
    Json SimpleRequestJson(std::string, Corvane::Core::WebMethod, Corvane::Services::ServiceRequestOptions) override
    {
        return {};
    }
    // The purchaser's wait ends when the test resolves Waiting: with true, with false or with an
    // exception.
    Task<bool> WaitForReady() override { return Waiting.GetTask(); }
    Task<bool> WaitForReadyInternalAuth() override { return Task<bool>::FromResult(true); }
    void SetInternalAuth() override {}
    void SetSession(std::shared_ptr<Corvane::Services::ServiceSession>) override {}
    void SetVtAppLoadId(std::optional<std::int64_t>) override {}
    bool HasUserAuth() const override { return UserAuth; }
    std::shared_ptr<Corvane::Services::ServiceSession> Session() const override { return SessionValue; }
    std::shared_ptr<Corvane::Services::ServicesSettings> Settings() const override { return nullptr; }
    Runtime::Event<>& Ready() override { return _ready; }
    // Both ready events are the same object, so raising one also reaches the subscribers of the
    // other.
    Runtime::Event<>& ReadyInternalAuth() override { return _ready; }
    Runtime::Event<const Corvane::Services::AuthenticationFailedEventArgs&>& AuthenticationFailed() override
    {
        return _failed;
    }
    void Dispose() override {}

    // Can be resolved once, so a test that needs another ending makes a new client.
    Runtime::TaskCompletionSource<bool> Waiting;
    bool UserAuth = false;
    std::shared_ptr<Corvane::Services::ServiceSession> SessionValue;

private:
    Runtime::Event<> _ready;
    Runtime::Event<const Corvane::Services::AuthenticationFailedEventArgs&> _failed;
};

/// The purchaser alone on a scripted store.
class PurchaserTest : public LoopTest
{
protected:
    // Some tests have already disposed the purchaser, so Dispose has to bear a second call. The
    // factory is cleared because its lambda captures this fixture, which is about to go away.
    ~PurchaserTest() override
    {
        if (_purchaser)
            _purchaser->Dispose();
        InAppPurchaser::SetStoreFactory(nullptr);
    }

    // Makes a purchaser on a new scripted store. Without a client there is no readiness to wait
    // for, and the store start goes ahead as frames run.
    void Build(std::shared_ptr<Corvane::Services::ServiceClientBase> client = nullptr)
    {
        InAppPurchaser::SetStoreFactory([this](Store, const StoreContext& context) {
            // Each build replaces the store, so its counters begin at zero again. The requested
            // store kind is ignored.
            _store = New<ScriptedStore>(context);
            // Copied when the store is made, so a test sets _initializeSucceeds before calling
            // Build.
            _store->InitializeSucceeds = _initializeSucceeds;
            return _store;
        });
        InAppPurchaseSettings::Builder builder(Corvane::Core::DevicePlatform::Android, _folder.Path().string());
        builder.ThreadDispatcher = _dispatcher;
        builder.AndroidStoreOverride = AndroidStore::Stripe;
        // The folder passed here is the one WriteScreenCache writes to, which is how a test plants
        // a screen result for the purchaser to find.
        _purchaser = New<InAppPurchaser>(
            InAppPurchaser::Collaborators{
                New<FixedCatalog>(std::vector<CatalogProduct>{}), New<InAppPurchaseServiceBase>(), _tracker,
                std::make_shared<const InAppPurchaseSettings>(builder.Build()), nullptr,
                New<Corvane::Core::InMemoryPreferences>(), _dispatcher, std::move(client), _folder.Path().string()},
            std::nullopt);
        _purchaser->PurchaseFailed.AddForEventLifetime(
            [this](const PurchaseFailedEventArgs& args) { _failed.push_back(args); });
    }

    // Writes a cached screen result keyed by player id, with the verdict under result.success and
    // a round-trip timestamp beside it. The key 1001 has to match RecordingTracker's PlayerId, or
    // the entry would belong to another player.
    void WriteScreenCache(bool success, Runtime::DateTime at)
    {
        const VariantMap cache{
            {"1001", VariantMap{{"result", VariantMap{{"success", success}}}, {"timestamp", at.ToString("o")}}}};
        std::ofstream(_folder.Path() / "screen.json") << Corvane::Core::Json::Serialize(cache);
    }

    TemporaryFolder _folder;
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> _dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<RecordingTracker> _tracker = New<RecordingTracker>();
    std::shared_ptr<InAppPurchaser> _purchaser;
    std::shared_ptr<ScriptedStore> _store;
    bool _initializeSucceeds = true;
    std::vector<PurchaseFailedEventArgs> _failed;
};

TEST_F(PurchaserTest, AClientWithoutAUserBeginsTheStoreAtItsNextReadyEventOnce)
{
    // The first wait may end without a user or with an exception. Either way the store has to stay
    // untouched until the ready event.
    for (const bool faults : {false, true}) {
        const auto client = New<ReadyLaterClient>();
        Build(client);
        if (faults)
            client->Waiting.TrySetException(Runtime::InvalidOperationException("offline"));
        else
            client->Waiting.TrySetResult(false);
        // Gives the purchaser frames to react in, so a count of zero means that it held back, not
        // that nothing ran.
        Step(5);
        EXPECT_EQ(_store->Initializations, 0);
        // Set before the event is raised, so a handler that asks for the user finds one.
        client->UserAuth = true;
        client->Ready().Raise();
        client->Ready().Raise();
        // Asking again joins the start already made: after two events and this call the count is
        // still 1.
        const Task<Result<>> init = _purchaser->Initialize();
        EXPECT_TRUE(Await(init).IsSuccessful());
        EXPECT_EQ(_store->Initializations, 1);
        _purchaser->Dispose();
    }
}

TEST_F(PurchaserTest, DisposingStopsTheStoreInitRetriesAndTouchesTheStoreNoMore)
{
    _initializeSucceeds = false;
    Build();
    // Long enough for the first attempt and at least one retry, which shows that the retries were
    // running before Dispose.
    AdvanceSeconds(3.5);
    const int before = _store->Initializations;
    EXPECT_GE(before, 2);
    _purchaser->Dispose();
    AdvanceSeconds(600);
    EXPECT_EQ(_store->Initializations, before);
    // The task is already complete, so a caller that asks after disposal is not left waiting.
    EXPECT_TRUE(_purchaser->Initialize().IsCompleted());
}

TEST_F(PurchaserTest, WithTheServerUnreachableOnlyARecentPassingScreenLetsTheBuyerThrough)
{
    // Cached is the verdict in the file, or nullopt for no file at all; Passes says whether the
    // purchase should reach the store.
    struct Case
    {
        std::optional<bool> Cached;
        bool Passes;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{false, false}, Case{true, true}}) {
        // The folder is shared by the three cases, so a file left by one would decide the next.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(_folder.Path() / "screen.json");
        if (c.Cached)
            WriteScreenCache(*c.Cached, Runtime::DateTime::UtcNow().AddMinutes(-5));
        // Build replaces the store but not this list, so it is emptied by hand for each case.
        _failed.clear();
        Build();
        Step(5);
        // The returned result is not looked at; the store's counter and the failure event show
        // which way the purchase went.
        Await(_purchaser->Purchase(std::make_shared<PurchaseRequest>("com.q.chips")));
        EXPECT_EQ(_store->Purchases, c.Passes ? 1 : 0);
        EXPECT_EQ(_failed.size(), c.Passes ? 0u : 1u);
        if (!c.Passes)
            EXPECT_EQ(_failed.at(0).Error, PurchaseErrorType::RiskScreenFailed);
        _purchaser->Dispose();
    }
}

TEST_F(PurchaserTest, OverlappingFetchesLeaveOneRefreshChain)
{
    const auto client = New<ReadyLaterClient>();
    Build(client);
    // Both fetches start before the client is ready, so they overlap, and each could set up a
    // refresh of its own.
    const Task<FetchProductsResult> first = _purchaser->FetchProducts();
    const Task<FetchProductsResult> second = _purchaser->FetchProducts();
    client->UserAuth = true;
    client->Waiting.TrySetResult(true);
    Await(first);
    Await(second);
    // Taken as a baseline, so the test does not depend on whether the overlapping calls shared a
    // fetch.
    const int fetched = _store->ProductFetches;
    // A success waits five minutes before the next fetch; one chain makes one fetch then.
    Advance(Runtime::TimeSpan::FromMinutes(5) + Runtime::TimeSpan::FromSeconds(1));
    // Two chains would make two fetches here and give fetched + 2.
    EXPECT_EQ(_store->ProductFetches, fetched + 1);
}

TEST_F(PurchaserTest, TheWebStoreLinkCarriesTheSessionAndTheDeepLinkCampaignEncoded)
{
    const auto client = New<ReadyLaterClient>();
    auto session = New<Corvane::Services::ServiceSession>(
        "", Corvane::Services::Vyid(12), Corvane::Core::Snid::Pellacor, Corvane::Services::Snuid("12"), std::nullopt);
    // The token contains an ampersand and an equals sign, so without encoding it would break into
    // extra parameters. The latest possible expiry keeps it valid throughout.
    session->SetToken("tok&en=1", Runtime::DateTime::MaxValue());
    session->SetPlayerId(Corvane::Services::Pid(34));
    client->SessionValue = session;
    client->UserAuth = true;
    client->Waiting.TrySetResult(true);
    Build(client);
    const auto link = Await(
        _purchaser->GetVStoreData("https://tarvo.example/open?vt=V%201&duuid=D&utm_source=mail&metadata_x=1&campaign=c",
                                  true, true, std::vector<std::pair<std::string, std::string>>{{"k", "v&w"}}));
    ASSERT_TRUE(link.IsSuccessful());
    // The link's V%201 is decoded to "V 1" and written back as V+1, tok&en=1 becomes tok%26en%3d1,
    // and v&w becomes v%26w. The utm_ and metadata_ parameters are carried over, while campaign=c
    // is left out.
    EXPECT_EQ(link.SuccessValue().VStoreURI, "https://127.0.0.1/store/?vt=V+1&duuid=D&token=tok%26en%3d1&player_id=34"
                                             "&locale=en_US&k=v%26w&utm_source=mail&metadata_x=1");
    // Pinned as a literal, so a change in how the hash is derived, which would give the same
    // player a different one, fails here.
    EXPECT_EQ(InAppPurchaser::ComputeUserHash(client), "u-7b52009b64fd0a2a49e6d8a939753077792b0554");
    EXPECT_FALSE(Await(_purchaser->GetVStoreData("", true, true, std::nullopt)).IsSuccessful());
}

} // namespace
} // namespace PurchaseTesting
