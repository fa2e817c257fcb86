// Replies of the billing plug-in come from outside the program: whatever a reply holds, it is logged and dropped or
// handled, nothing faults, and the purchase queue still moves. Each input queues one to three purchases (each with
// its in-flight record, as the purchase flow stores it), then sends one reply at any of the eight reply positions:
// either the input's bytes as they are, or a reply built from them out of the members a purchase reply has, with
// values of any JSON type and request ids of the queued purchases. A cancellation then answers each queued purchase,
// and the queue must be empty afterwards.
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Plugins/PluginCallbackBridge.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Stores/GooglePlayStore.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Runtime/MainLoop.h"
#include "Runtime/SteppedClock.h"
#include "sandbox/Plugins/BillingPlugin.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Corvane::Payments::IAP;
using Corvane::Core::Variant;
using Corvane::Core::VariantMap;

namespace {

constexpr const char* Product = "com.merrowin.quadrel.chips2";
constexpr const char* OtherProduct = "com.merrowin.quadrel.chips3";
// Upper bound of the queue length; the entry point takes the shape byte modulo this and adds one,
// so at least one purchase is queued.
constexpr std::size_t MostQueued = 3;

class SilentTracker final : public IPurchaseTracker
{
public:
    void LogEvent(const PurchaseTrackEvent&) override {}
    std::optional<std::string> CurrentPlayerId() const override { return "1"; }
};

// Despite its name it offers both products, in a task that is already complete, so fetching needs
// no worker or network. ParseProducts has nothing to parse and answers with an error.
class NoCatalog final : public CatalogServiceBase
{
public:
    Runtime::Task<FetchCatalogProductsResult> FetchProducts() override
    {
        std::vector<CatalogProduct> products;
        for (const char* id : {Product, OtherProduct}) {
            CatalogProduct product;
            product.ProductCode = id;
            product.ProductId = id;
            product.Type = "consumable";
            products.push_back(std::move(product));
        }
        return Runtime::Task<FetchCatalogProductsResult>::FromResult(
            FetchCatalogProductsResult::Success({std::move(products), Runtime::DateTime::UtcNow()}));
    }
    FetchCatalogProductsResult ParseProducts(std::optional<std::string>,
                                             const std::optional<Corvane::Core::WebResult>&) override
    {
        return FetchCatalogProductsResult::Error(FetchCatalogProductsError::NoProducts);
    }
};

/// Accepts every receipt at once.
class AcceptingServer final : public InAppPurchaseServiceBase
{
public:
    // Echoes the transaction id of the purchase it is given, so both the transaction and its
    // Purchase must be non-null. The task is complete on return.
    Runtime::Task<CreateTransactionResult> CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                                             std::optional<PassthroughData>) override
    {
        return Runtime::Task<CreateTransactionResult>::FromResult(
            CreateTransactionResult::Success({transaction->Purchase->TransactionId, "", std::nullopt, {}}));
    }
};

// Everything that outlives a single input: one purchaser with its store, driven by a clock that
// moves only in Frames. The member initialisers run before the constructor body, and the clock
// must stay declared ahead of the loop, whose initialiser uses it.
struct World
{
    World()
    {
        Platform::Provide<Platform::JavaBridge>(std::make_shared<Platform::JavaBridge>());
        // The process id keeps fuzzing processes that run side by side out of each other's billing
        // file, and the removal below clears what an earlier process with the same id left behind.
        const auto folder =
            std::filesystem::temp_directory_path() / ("purchase-reply-fuzzer-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        billing = std::make_unique<Sandbox::BillingPlugin>(
            folder / "billing.json",
            std::vector<Sandbox::BillingProduct>{{Product, "Chips", "Chips", "$1", "USD", 1'000'000},
                                                 {OtherProduct, "More chips", "Chips", "$2", "USD", 2'000'000}});
        // The bridge has to be provided above before it can be fetched here, and the plug-in
        // defined on it before the purchaser is created.
        billing->Define(Platform::Get<Platform::JavaBridge>());
        dispatcher = Runtime::New<Corvane::Core::NovumThreadDispatcher>();
        InAppPurchaseSettings::Builder builder(Corvane::Core::DevicePlatform::Android, folder.string());
        builder.ThreadDispatcher = dispatcher;
        // Both spans are 10 ms, shorter than the 20 ms that Frames adds to the clock per frame, so
        // a single frame outlasts either of them.
        builder.Transaction =
            RetryPolicy{2, Runtime::TimeSpan::FromMilliseconds(10), 1.0, Runtime::TimeSpan::FromMilliseconds(10)};
        purchaser = InAppPurchaser::CreateWithCatalogJSON(
            {Runtime::New<NoCatalog>(), Runtime::New<AcceptingServer>(), Runtime::New<SilentTracker>(),
             std::make_shared<const InAppPurchaseSettings>(builder.Build()), nullptr,
             Runtime::New<Corvane::Core::InMemoryPreferences>(), dispatcher, nullptr, folder.string()},
            "");
        // The handler keeps a bare pointer to this object. That holds because the World is a
        // function static that is neither moved nor destroyed between inputs.
        purchaser->PurchaseCompleted.AddForEventLifetime(
            [this](const PurchaseCompleteEventArgs& args) { purchaser->FinishTransaction(args.TransactionId); });
        // Twenty frames move the clock by 400 ms, giving start-up work time to run before the
        // store is asked for its callback ids.
        Frames(20);
        // The cast must succeed, as the next line and every later purchase go through this
        // pointer.
        store = std::dynamic_pointer_cast<GooglePlayStore>(purchaser->Store());
        const std::string ids = store->GetCallbacksInString();
        // Cuts the ids at each bar and keeps their order, because Reply addresses them by index.
        // For "a|b" the first pass takes "a" and sets start to 2, the second finds no bar, takes
        // "b" and stops. Empty pieces are kept too, so the list has at least one entry, which the
        // modulo in Reply depends on.
        for (std::size_t start = 0; start <= ids.size();) {
            const auto bar = ids.find('|', start);
            replyIds.push_back(ids.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
    }

    // Workers finish first, then the clock moves, then the frame runs, so the outcome of an input
    // does not hang on thread timing. Three frames are 60 ms of stepped time.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            loop.WaitForWorkers();
            clock->Advance(Runtime::TimeSpan::FromMilliseconds(20));
            loop.RunFrame();
        }
    }

    // Takes any position by wrapping it round the id list: with eight ids, position 10 answers the
    // callback at index 2. The data and error are texts, so a JSON reply is encoded a second time
    // as a string inside the message.
    void Reply(std::size_t position, const std::string& data, const std::string& error)
    {
        const VariantMap message{
            {"callbackId", replyIds.at(position % replyIds.size())}, {"data", data}, {"error", error}};
        Corvane::Core::PluginCallbackBridge::Instance().InvokeCallback(Corvane::Core::Json::Serialize(message));
    }

    std::shared_ptr<Runtime::SteppedClock> clock = std::make_shared<Runtime::SteppedClock>();
    Runtime::MainLoop loop{clock};
    std::unique_ptr<Sandbox::BillingPlugin> billing;
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> dispatcher;
    std::shared_ptr<InAppPurchaser> purchaser;
    std::shared_ptr<GooglePlayStore> store;
    std::vector<std::string> replyIds;
};

/// Builds a reply out of the members that the plug-in's replies have, with values of any type.
class ReplyBuilder
{
public:
    // Holds the input by reference, so the provider must outlive the builder, and whatever is
    // drawn here is gone for the caller as well.
    ReplyBuilder(FuzzedDataProvider& input, std::vector<std::string> requestIds) :
        _input(input), _requestIds(std::move(requestIds))
    {}

    VariantMap Reply()
    {
        static constexpr std::array keys{"status",
                                         "RESULT_CODE",
                                         "RESPONSE_CODE",
                                         "INAPP_PURCHASE_DATA",
                                         "INAPP_DATA_SIGNATURE",
                                         "INAPP_PURCHASE_STATE",
                                         "request_id",
                                         "errorCode",
                                         "errorMessage",
                                         "no_transaction",
                                         "OLD_GOOGLE_PLAY_VERSION",
                                         "products",
                                         "productIds",
                                         "receipts",
                                         "token",
                                         "logCode",
                                         "logMessage",
                                         "logLevel"};
        VariantMap reply;
        const int members = _input.ConsumeIntegralInRange(0, 8);
        // An exhausted provider returns the lowest value of each range, so without the check on
        // remaining bytes the loop would go on setting the first key to null.
        for (int member = 0; member < members && _input.remaining_bytes() > 0; ++member) {
            const char* key = keys[_input.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)];
            reply.Set(key, std::string_view(key) == "INAPP_PURCHASE_DATA" ? PurchaseData() : Value(2));
        }
        return reply;
    }

private:
    /// Mostly a purchase as JSON text, sometimes any text or no text at all.
    Variant PurchaseData()
    {
        // The purchase is returned as text and not as an object, so it sits in the reply as a
        // string that has to be parsed again. Choices 2 and 3 both reach the default branch, which
        // makes that the likeliest outcome.
        static constexpr std::array keys{"orderId", "packageName", "productId", "purchaseTime", "purchaseToken"};
        switch (_input.ConsumeIntegralInRange(0, 3)) {
        case 0: return Value(1);
        case 1: return _input.ConsumeRandomLengthString(64);
        default: {
            VariantMap purchase;
            for (const char* key : keys)
                if (_input.ConsumeBool())
                    purchase.Set(key, Value(1));
            return Corvane::Core::Json::Serialize(purchase);
        }
        }
    }

    Variant Text()
    {
        switch (_input.ConsumeIntegralInRange(0, 3)) {
        case 0: return std::string(Product);
        case 1: return std::string(OtherProduct);
        case 2:
            // With no request ids, size() - 1 would wrap round to a huge index, so this case falls
            // through to random text instead.
            if (!_requestIds.empty())
                return _requestIds[_input.ConsumeIntegralInRange<std::size_t>(0, _requestIds.size() - 1)];
            [[fallthrough]];
        default: return _input.ConsumeRandomLengthString(32);
        }
    }

    // The depth bounds the recursion: at 0 only the choices up to 5 remain, and those are all
    // scalars or text. Value(2) may give a list whose elements come from Value(1), and their
    // elements from Value(0), with at most three elements per container.
    Variant Value(int depth)
    {
        // A short list drawn from directly, as these values would hardly ever turn up in the full
        // 64-bit range of case 3.
        static constexpr std::array<std::int64_t, 10> codes{-2, -1, 0, 1, 2, 5, 7, 10011, 10012, 10013};
        switch (_input.ConsumeIntegralInRange(0, depth > 0 ? 7 : 5)) {
        case 0: return Variant();
        case 1: return _input.ConsumeBool();
        case 2: return codes[_input.ConsumeIntegralInRange<std::size_t>(0, codes.size() - 1)];
        case 3: return _input.ConsumeIntegral<std::int64_t>();
        case 4: return _input.ConsumeFloatingPoint<double>();
        case 5: return Text();
        case 6: {
            Corvane::Core::VariantList list;
            for (int count = _input.ConsumeIntegralInRange(0, 3); count > 0; --count)
                list.push_back(Value(depth - 1));
            return list;
        }
        default: {
            VariantMap object;
            for (int count = _input.ConsumeIntegralInRange(0, 3); count > 0; --count)
                object.Set(_input.ConsumeRandomLengthString(8), Value(depth - 1));
            return object;
        }
        }
    }

    FuzzedDataProvider& _input;
    std::vector<std::string> _requestIds;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // Built on the first call and reused, so state carries over between inputs. That is why each
    // run must end with an empty queue and its own records removed.
    static World world;
    if (size < 2)
        return 0;
    FuzzedDataProvider input(bytes, size);
    // The provider takes integers from the end of the input and strings from the front: the last
    // byte is the position, the one before it the shape, and the body is all that precedes them.
    const auto position = input.ConsumeIntegral<std::uint8_t>();
    const auto shape = input.ConsumeIntegral<std::uint8_t>();
    const bool built = (shape & 1) != 0;
    // For shape 21 (binary 10101), bit 0 is set, so the reply is built; 21 >> 1 is 10, and 10 % 3
    // is 1, so two purchases are queued. Bit 3 is clear and bit 4 is set, so the first is for
    // Product and the second for OtherProduct.
    const std::size_t queued = 1 + (shape >> 1) % MostQueued;

    const auto repository = world.purchaser->GetPassthroughDataRepository();
    world.billing->ScriptPurchases(std::vector(queued + 1, Sandbox::BillingOutcome::Lost));
    std::vector<std::string> requestIds;
    for (std::size_t index = 0; index < queued; ++index) {
        const std::string productId = (shape >> (3 + index)) & 1 ? OtherProduct : Product;
        const auto& items = world.purchaser->PurchasableItemsByProductId();
        const auto item = items.find(productId);
        // A product missing from the purchasable items is still requested, by its bare id, so the
        // queue length does not depend on the catalogue.
        const auto request = item == items.end() ? std::make_shared<PurchaseRequest>(productId)
                                                 : std::make_shared<PurchaseRequest>(item->second);
        requestIds.push_back(request->RequestId);
        // The record goes in before the purchase starts, so it is already there when a reply for
        // this request is handled.
        repository->Add(*TransactionFactoryBase::CreatePassthroughData(request));
        world.store->Purchase(request, nullptr);
    }

    std::string data;
    std::string error;
    if (built) {
        ReplyBuilder builder(input, requestIds);
        data = Corvane::Core::Json::Serialize(builder.Reply());
        // The error reply is drawn from what the data reply left of the input, so the two differ
        // in content, and it may name the same request ids.
        if (input.ConsumeBool())
            error = Corvane::Core::Json::Serialize(builder.Reply());
    } else {
        const std::string text = input.ConsumeRemainingBytesAsString();
        // Only the first separator splits: the part before it is the data, and any later
        // separators stay in the error. Without one, the whole text is data and the error is
        // empty.
        const auto split = text.find('\x1f');
        data = text.substr(0, split);
        error = split == std::string::npos ? std::string() : text.substr(split + 1);
    }
    world.Reply(position, data, error);
    world.Frames(3);
    // Whatever came before, the plug-in's answer to each head moves the queue.
    for (std::size_t index = 0; index < queued; ++index) {
        // One cancellation per purchase, with frames in between so that each is handled before the
        // next. If the input's reply already settled a purchase, the last cancellation meets an
        // empty queue, which has to be harmless too.
        world.Reply(2, R"({"status":false,"RESULT_CODE":0,"RESPONSE_CODE":1})", "");
        world.Frames(3);
    }
    if (world.store->QueuedPurchases() != 0)
        std::abort();
    // The next input starts without the records of this one.
    for (const std::string& requestId : requestIds)
        if (repository->FindByPurchaseRequestId(requestId))
            repository->Remove(requestId);
    return 0;
}
