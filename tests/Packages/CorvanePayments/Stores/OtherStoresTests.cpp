/*
 * Runs the purchaser on the Amazon, Apple and simulation stores against a server that accepts
 * every receipt. Each test first prepares the native side, as a Java class, a scripted adapter or
 * a factory that yields no store, and only then calls Build, which creates the purchaser and
 * records its events. Native replies go through Answer, which looks up a callback id by its
 * position and posts the message for a later frame. Since nothing arrives at once, tests step the
 * loop between an action and its check. The destructor undoes the settings that outlive a single
 * test.
 */
#include "Packages/CorvanePayments/PurchaseFixture.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvanePayments/Stores/AmazonStore.h"
#include "Packages/CorvanePayments/Stores/AppleStore.h"
#include "Packages/CorvanePayments/Stores/IAppleStoreAdapter.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"
#include "Platform/Java/NativeMessages.h"

namespace PurchaseTesting {
namespace {

using Corvane::Core::Json;
using Corvane::Core::Variant;
using Corvane::Core::VariantList;
using Corvane::Core::VariantMap;
using Runtime::Task;

/// Accepts every receipt.
class AcceptingServer final : public InAppPurchaseServiceBase
{
public:
    // Succeeds at once with a positive screen_result, so each purchase is let through to the
    // store.
    ResultTask InitializePurchase(std::shared_ptr<PurchaseRequest>, std::optional<std::string>,
                                  std::optional<std::string>, std::optional<std::string>,
                                  std::optional<std::set<std::string>>, std::optional<std::string>,
                                  std::optional<std::string>) override
    {
        return ResultTask::FromResult(
            InAppPurchaseServiceResult::Success({VariantMap{{"screen_result", VariantMap{{"success", true}}}}}));
    }
    // Hands back the transaction id that the store supplied. A test can therefore compare the id
    // of a completed purchase with the one in its scripted receipt.
    Task<CreateTransactionResult> CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                                    std::optional<PassthroughData>) override
    {
        ++Validations;
        return Task<CreateTransactionResult>::FromResult(
            CreateTransactionResult::Success({transaction->Purchase->TransactionId, "", std::nullopt, {}}));
    }
    // Makes up a product for each id asked for. The name is built from the id, so "com.q.sim"
    // becomes "Name com.q.sim" and shows which source a product's details came from.
    ResultTask FetchProducts(std::vector<std::string> ids, std::optional<std::string>,
                             std::optional<std::string>) override
    {
        VariantList products;
        for (const std::string& id : ids)
            products.emplace_back(VariantMap{{"product_id", id},
                                             {"name", "Name " + id},
                                             {"description", "Description"},
                                             {"display_price", "$1.00"},
                                             {"currency", "USD"},
                                             {"price_amount", 1.0}});
        return ResultTask::FromResult(
            InAppPurchaseServiceResult::Success({VariantMap{{"products", std::move(products)}}}));
    }

    // Counts the receipts that were validated; a receipt handled twice would show here even if
    // just one event was raised.
    int Validations = 0;
};

/// The purchaser on the store that a test chooses.
class StoreTest : public LoopTest
{
protected:
    // The store factory and Amazon's billing service are shared by the whole process and would
    // otherwise leak into the next test. The purchaser is disposed first, while both are still in
    // place.
    ~StoreTest() override
    {
        if (_purchaser)
            _purchaser->Dispose();
        InAppPurchaser::SetStoreFactory(nullptr);
        AmazonStore::ResetSharedBillingService();
    }

    // Anything that decides which store is used, such as the factory or the Java class, has to be
    // set up before this call. The platform is Android throughout; the Apple test gets its store
    // from the factory instead.
    void Build(std::optional<AndroidStore> store, std::vector<CatalogProduct> products)
    {
        InAppPurchaseSettings::Builder builder(Corvane::Core::DevicePlatform::Android, _folder.Path().string());
        builder.ThreadDispatcher = _dispatcher;
        builder.AndroidStoreOverride = store;
        _purchaser = New<InAppPurchaser>(
            InAppPurchaser::Collaborators{New<FixedCatalog>(std::move(products)), _server, _tracker,
                                          std::make_shared<const InAppPurchaseSettings>(builder.Build()), nullptr,
                                          New<Corvane::Core::InMemoryPreferences>(), _dispatcher, nullptr,
                                          _folder.Path().string()},
            std::nullopt);
        // The handlers are added before the loop runs again, so replies that arrive in later
        // frames are all recorded.
        _purchaser->PurchaseCompleted.AddForEventLifetime(
            [this](const PurchaseCompleteEventArgs& args) { _completed.push_back(args); });
        _purchaser->PurchaseFailed.AddForEventLifetime(
            [this](const PurchaseFailedEventArgs& args) { _failed.push_back(args); });
        _purchaser->PurchaseCancelled.AddForEventLifetime(
            [this](const PurchaseCanceledEventArgs& args) { _cancelled.push_back(args); });
        _purchaser->PurchasePendingApprovalOccurred.AddForEventLifetime(
            [this](const PurchasePendingApprovalEventArgs& args) { _pending.push_back(args); });
    }

    static CatalogProduct Product(std::string id)
    {
        CatalogProduct product;
        // The code is built from id before the next line moves the string away.
        product.ProductCode = "code-" + id;
        product.ProductId = std::move(id);
        product.Type = "consumable";
        return product;
    }

    /// A reply as the plug-in sends it: to the bridge, at the reply position, delivered in a later frame.
    static void Answer(const std::string& ids, std::size_t position, const VariantMap& data)
    {
        std::vector<std::string> split;
        // With "a|b|c" the pieces are "a", "b" and "c", so position 2 selects "c". A position past
        // the end throws in at() below instead of sending a message to nobody.
        for (std::size_t start = 0;;) {
            const auto bar = ids.find('|', start);
            split.push_back(ids.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
        // The data is serialized twice: it travels as a JSON text inside the JSON message, so the
        // receiver has to parse it again.
        Platform::NativeMessages::Send(
            "PluginCallbackBridge", "InvokeCallback",
            Json::Serialize(
                VariantMap{{"callbackId", split.at(position)}, {"data", Json::Serialize(data)}, {"error", nullptr}}));
    }

    // Declared before the purchaser and therefore destroyed after it, so the folder exists for as
    // long as the purchaser does.
    TemporaryFolder _folder;
    // The settings and the purchaser share this one dispatcher.
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> _dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<RecordingTracker> _tracker = New<RecordingTracker>();
    std::shared_ptr<AcceptingServer> _server = New<AcceptingServer>();
    std::shared_ptr<InAppPurchaser> _purchaser;
    std::vector<PurchaseCompleteEventArgs> _completed;
    std::vector<PurchaseFailedEventArgs> _failed;
    std::vector<PurchaseCanceledEventArgs> _cancelled;
    std::vector<PurchasePendingApprovalEventArgs> _pending;
};

TEST_F(StoreTest, AmazonAsksForProductsInBatchesAndHandlesAReceiptOnce)
{
    std::string ids;
    std::vector<std::size_t> batches;
    // The bridge has to be in place before Build, because the Amazon store finds its billing class
    // through it.
    Platform::Provide<Platform::JavaBridge>(std::make_shared<Platform::JavaBridge>());
    Platform::Get<Platform::JavaBridge>()
        .DefineClass("AmazonBillingService")
        .DefineMethod(std::string(Platform::JavaObject::Constructor), [&](const Platform::JavaArguments&) {
            auto service = std::make_shared<Platform::JavaObject>();
            // Keeps the callback ids. The later answers pick their id from this text, so it must
            // have been set before the service is bound.
            service->DefineAction("setCallback",
                                  [&](const Platform::JavaArguments& arguments) { ids = arguments.at(0).AsString(); });
            // The true returned here says only that binding has begun; the outcome follows as a
            // reply at position 0.
            service->DefineMethod("bindService", [&](const Platform::JavaArguments&) {
                Answer(ids, 0, VariantMap{{"status", true}, {"sandbox_mode", true}});
                return Platform::JavaValue(true);
            });
            service->DefineAction("getItemSkus", [&](const Platform::JavaArguments& arguments) {
                const Variant skus = Json::Deserialize(arguments.at(0).AsString());
                // Noted for each call, so the test can check how the catalogue was divided.
                batches.push_back(skus.AsList()->size());
                VariantList products;
                // The reply names no currency, only a display price, which matters for the check
                // on Currency below.
                for (const Variant& sku : *skus.AsList())
                    products.emplace_back(
                        VariantMap{{"product_id", sku}, {"title", "t"}, {"description", "d"}, {"price", "$1"}});
                Answer(ids, 1, VariantMap{{"status", true}, {"products", std::move(products)}});
            });
            // Gives no reply at all, so the products must become available without waiting for the
            // open purchases.
            service->DefineAction("getPurchases", [](const Platform::JavaArguments&) {});
            service->DefineAction("purchase", [&](const Platform::JavaArguments& arguments) {
                const Variant request = Json::Deserialize(arguments.at(0).AsString());
                const VariantMap reply{{"status", true},
                                       {"product_id", *request.AsDictionary()->Find("product_id")},
                                       {"user_id", "amzn-user"},
                                       {"receipt_id", "R-1"},
                                       {"purchase_date", "2026-01-01"}};
                // The same receipt is delivered twice, and only the first delivery may have an
                // effect.
                Answer(ids, 2, reply);
                Answer(ids, 2, reply);
            });
            return Platform::JavaValue(service);
        });
    std::vector<CatalogProduct> products;
    // 250 products are more than fit into one request; they go out as batches of 100, 100 and 50.
    for (int index = 0; index < 250; ++index)
        products.push_back(Product("com.q.item" + std::to_string(index)));
    Build(AndroidStore::Amazon, products);
    ASSERT_TRUE(RunUntil([this] { return _purchaser->ItemsStatus() == PurchasableItemsStatus::Successful; }));
    EXPECT_EQ(batches, (std::vector<std::size_t>{100, 100, 50}));
    EXPECT_EQ(_purchaser->PurchasableItems().size(), 250u);
    // XXX is the ISO 4217 code for "no currency", used since the plug-in reported none.
    EXPECT_EQ(_purchaser->PurchasableItems().front().StoreInfo->Currency, "XXX");

    _purchaser->Purchase(std::make_shared<PurchaseRequest>("com.q.item7"));
    ASSERT_TRUE(RunUntil([this] { return !_completed.empty(); }));
    // Goes on for twenty more steps, so that the second copy of the receipt has arrived before
    // anything is counted.
    Step(20);
    EXPECT_EQ(_completed.size(), 1u);
    EXPECT_EQ(_server->Validations, 1);
    EXPECT_EQ(_completed[0].TransactionId, "R-1");
}

/// The native side of Apple's store, answering as the test says.
class ScriptedAppleAdapter final : public IAppleStoreAdapter
{
public:
    void Initialize(const std::string&, const std::string& callbacks) override { Ids = callbacks; }
    void PostInitialize() override {}
    void GetProducts(const std::string&) override {}
    // Takes the next scripted reply, fills in the product and request ids of this very purchase,
    // sends it at position 2 and drops it. There must be a reply left for each purchase, because
    // front() on an empty vector is undefined.
    void Purchase(const std::string& productId, const std::string& requestId) override
    {
        PurchaseReplies.front()["product_identifier"] = productId;
        PurchaseReplies.front()["request_identifier"] = requestId;
        StoreTest_Answer(Ids, 2, PurchaseReplies.front());
        PurchaseReplies.erase(PurchaseReplies.begin());
    }
    void RefreshReceipt(bool) override {}
    void FinishPurchase(const std::string&) override {}
    // Reads the field on each call, so a test can change what is in flight after the store has
    // been created.
    std::optional<std::string> GetInflightPurchases() override { return Inflight; }
    void UnregisterCallbacks() override {}
    std::optional<std::string> GetCountryOfPurchase() override { return std::nullopt; }
    void ClearPaymentQueue() override {}

    // Only declared here, because its body needs AppleStoreTest, which is defined further down.
    static void StoreTest_Answer(const std::string& ids, std::size_t position, const VariantMap& data);

    std::string Ids;
    std::vector<VariantMap> PurchaseReplies;
    // By default the store reports success with nothing in flight.
    std::optional<std::string> Inflight = R"({"status":true,"product_identifiers":[]})";
};

// Answer is protected in StoreTest, and the adapter is no part of that hierarchy. Send passes the
// call on publicly.
class AppleStoreTest : public StoreTest
{
public:
    static void Send(const std::string& ids, std::size_t position, const VariantMap& data)
    {
        Answer(ids, position, data);
    }
};

void ScriptedAppleAdapter::StoreTest_Answer(const std::string& ids, std::size_t position, const VariantMap& data)
{
    AppleStoreTest::Send(ids, position, data);
}

TEST_F(AppleStoreTest, StoreKitStatesBecomeTheirOutcomesAndStaleRecordsArePruned)
{
    const auto adapter = New<ScriptedAppleAdapter>();
    // The first two replies differ only in their error domain: code 2 means a cancelled purchase
    // in SKErrorDomain and an ordinary failure elsewhere. The third, in state 4, carries a
    // transaction id but ends as pending.
    adapter->PurchaseReplies = {
        VariantMap{{"transaction_state", 2}, {"error_code", 2}, {"error_domain", "SKErrorDomain"}},
        VariantMap{{"transaction_state", 2}, {"error_code", 2}, {"error_domain", "OtherDomain"}},
        VariantMap{{"transaction_state", 4}, {"transaction_identifier", "T-4"}, {"transaction_receipt", "r"}},
    };
    // Returns the Apple store whichever store is asked for, so the Stripe value passed to Build
    // has no effect. The test keeps its own pointer to the adapter to change its answers later.
    InAppPurchaser::SetStoreFactory(
        [adapter](Store, const StoreContext& context) { return New<AppleStore>(context, adapter, false); });
    Build(AndroidStore::Stripe, {Product("com.q.a"), Product("com.q.b")});
    Step(5);
    // Each purchase gets five steps for its reply to arrive before the next begins, which keeps
    // purchases and scripted replies in the same order.
    for (int purchase = 0; purchase < 3; ++purchase) {
        _purchaser->Purchase(std::make_shared<PurchaseRequest>("com.q.a"));
        Step(5);
    }
    ASSERT_EQ(_cancelled.size(), 1u);
    ASSERT_EQ(_failed.size(), 1u);
    EXPECT_EQ(_failed[0].Error, PurchaseErrorType::PurchaseError);
    // The reply had no message of its own, so the text ends in "unknown".
    EXPECT_EQ(_failed[0].ErrorMessage, "SKError=2, Domain=OtherDomain, Message=unknown");
    EXPECT_EQ(_pending.size(), 1u);

    // Records of products the store no longer has in flight go; the pending one is bound to its transaction.
    const auto repository = _purchaser->GetPassthroughDataRepository();
    // A record without a transaction, for a product that the in-flight list set next does not
    // name.
    repository->Add(PassthroughData("stale", "com.q.b", Runtime::DateTime::UtcNow(), {}, std::nullopt));
    adapter->Inflight = R"({"status":true,"product_identifiers":["com.q.a"]})";
    // Pruning compares the records with the adapter's current list: com.q.b is absent, so "stale"
    // goes, while the pending com.q.a stays and can be found by T-4.
    _purchaser->Store()->PruneNonInflightPassthroughData();
    EXPECT_FALSE(repository->FindByPurchaseRequestId("stale"));
    EXPECT_TRUE(repository->FindByTransactionId("T-4"));
    EXPECT_EQ(AppleStore::GetErrorType(4097), TransactionErrorType::AppleConnectionInterrupted);
}

TEST_F(StoreTest, TheSimulationStoreSavesWhatItsControllerDecides)
{
    // A factory that returns no store leaves the purchaser to its simulation store.
    InAppPurchaser::SetStoreFactory([](Store, const StoreContext&) { return nullptr; });
    Build(AndroidStore::Stripe, {Product("com.q.sim")});
    ASSERT_TRUE(RunUntil([this] { return _purchaser->ItemsStatus() == PurchasableItemsStatus::Successful; }));
    // The name has the form that the accepting server makes up, so the product details came from
    // there.
    EXPECT_EQ(_purchaser->PurchasableItems().front().Name, "Name com.q.sim");
    _purchaser->Purchase(std::make_shared<PurchaseRequest>("com.q.sim"));
    // No reply is scripted for this purchase; the simulation store has to complete it by itself
    // while the loop runs.
    ASSERT_TRUE(RunUntil([this] { return !_completed.empty(); }));
    EXPECT_EQ(_completed[0].TransactionId.size(), 36u);
    // A simulated purchase completes with a transaction id but has no receipt to show.
    EXPECT_TRUE(_completed[0].ReceiptData.empty());
}

} // namespace
} // namespace PurchaseTesting
