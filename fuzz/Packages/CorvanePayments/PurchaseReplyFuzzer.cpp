// Replies of the billing plug-in come from outside the program: whatever a reply holds, it is logged and dropped or
// handled, nothing faults, and the purchase queue still moves. Each input is one reply, at any of the eight reply
// positions, sent while a purchase waits at the head of the queue; a cancellation then answers that head, and the
// queue must be empty afterwards.
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Plugins/PluginCallbackBridge.h"
#include "Packages/CorvaneCore/Storage/Preferences.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Stores/GooglePlayStore.h"
#include "Packages/CorvanePayments/Tracking/PurchaseTracker.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Runtime/Clock.h"
#include "Runtime/MainLoop.h"
#include "sandbox/Plugins/BillingPlugin.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Corvane::Payments::IAP;
using Corvane::Core::Variant;
using Corvane::Core::VariantMap;

namespace {

constexpr const char* Product = "com.merrowin.quadrel.chips2";

class SilentTracker final : public IPurchaseTracker
{
public:
    void LogEvent(const PurchaseTrackEvent&) override {}
    std::optional<std::string> CurrentPlayerId() const override { return "1"; }
};

class NoCatalog final : public CatalogServiceBase
{
public:
    Runtime::Task<FetchCatalogProductsResult> FetchProducts() override
    {
        CatalogProduct product;
        product.ProductCode = "chips";
        product.ProductId = Product;
        product.Type = "consumable";
        return Runtime::Task<FetchCatalogProductsResult>::FromResult(
            FetchCatalogProductsResult::Success({{product}, Runtime::DateTime::UtcNow()}));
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
    Runtime::Task<CreateTransactionResult> CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                                             std::optional<PassthroughData>) override
    {
        return Runtime::Task<CreateTransactionResult>::FromResult(
            CreateTransactionResult::Success({transaction->Purchase->TransactionId, "", std::nullopt, {}}));
    }
};

struct World
{
    World()
    {
        Platform::Provide<Platform::JavaBridge>(std::make_shared<Platform::JavaBridge>());
        const auto folder =
            std::filesystem::temp_directory_path() / ("purchase-reply-fuzzer-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        billing = std::make_unique<Sandbox::BillingPlugin>(
            folder / "billing.json",
            std::vector<Sandbox::BillingProduct>{{Product, "Chips", "Chips", "$1", "USD", 1'000'000}});
        billing->Define(Platform::Get<Platform::JavaBridge>());
        dispatcher = Runtime::New<Corvane::Core::NovumThreadDispatcher>();
        InAppPurchaseSettings::Builder builder(Corvane::Core::DevicePlatform::Android, folder.string());
        builder.ThreadDispatcher = dispatcher;
        builder.Transaction =
            RetryPolicy{2, Runtime::TimeSpan::FromMilliseconds(10), 1.0, Runtime::TimeSpan::FromMilliseconds(10)};
        purchaser = InAppPurchaser::CreateWithCatalogJSON(
            {Runtime::New<NoCatalog>(), Runtime::New<AcceptingServer>(), Runtime::New<SilentTracker>(),
             std::make_shared<const InAppPurchaseSettings>(builder.Build()), nullptr,
             Runtime::New<Corvane::Core::InMemoryPreferences>(), dispatcher, nullptr, folder.string()},
            "");
        purchaser->PurchaseCompleted.Add(
            [this](const PurchaseCompleteEventArgs& args) { purchaser->FinishTransaction(args.TransactionId); });
        Frames(20);
        store = std::dynamic_pointer_cast<GooglePlayStore>(purchaser->Store());
        const std::string ids = store->GetCallbacksInString();
        for (std::size_t start = 0; start <= ids.size();) {
            const auto bar = ids.find('|', start);
            replyIds.push_back(ids.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
    }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            loop.WaitForWorkers();
            clock->Advance(Runtime::TimeSpan::FromMilliseconds(20));
            loop.RunFrame();
        }
    }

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static World world;
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    const auto split = text.find('\x1f');
    const std::string data = text.substr(0, split);
    const std::string error = split == std::string::npos ? std::string() : text.substr(split + 1);

    world.billing->ScriptPurchases({Sandbox::BillingOutcome::Lost});
    const auto request = std::make_shared<PurchaseRequest>(Product);
    world.store->Purchase(request, nullptr);
    world.Reply(bytes[0], data, error);
    world.Frames(3);
    // Whatever came before, the plug-in's answer to the head moves the queue.
    world.Reply(2, R"({"status":false,"RESULT_CODE":0,"RESPONSE_CODE":1})", "");
    world.Frames(3);
    if (world.store->QueuedPurchases() != 0)
        std::abort();
    return 0;
}
