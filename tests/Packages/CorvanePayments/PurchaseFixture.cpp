#include "PurchaseFixture.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvanePayments/Catalog/FileCatalogSerializer.h"
#include "Packages/CorvanePayments/Stores/GooglePlayStore.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "Platform/Json/JsonValue.h"

namespace PurchaseTesting {

using Corvane::Core::VariantMap;
using Runtime::Task;

namespace {

std::string FormEncode(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 15];
        }
    }
    return encoded;
}

CatalogProduct Product(std::string code, std::string id, std::int64_t usdCents)
{
    CatalogProduct product;
    product.ProductCode = std::move(code);
    product.ProductId = std::move(id);
    product.Name = *product.ProductCode;
    product.Type = "consumable";
    product.Category = "chips";
    product.UsdAmount = Decimal::FromMicros(usdCents * 10'000);
    return product;
}

} // namespace

SandboxPurchaseServer::ResultTask
SandboxPurchaseServer::InitializePurchase(std::shared_ptr<PurchaseRequest>, std::optional<std::string>,
                                          std::optional<std::string>, std::optional<std::string>,
                                          std::optional<std::set<std::string>>, std::optional<std::string>,
                                          std::optional<std::string>)
{
    return ResultTask::FromResult(
        InAppPurchaseServiceResult::Success({VariantMap{{"screen_result", VariantMap{{"success", true}}}}}));
}

SandboxPurchaseServer::ResultTask SandboxPurchaseServer::ScreenUser(std::string, std::optional<double>)
{
    return ResultTask::FromResult(InAppPurchaseServiceResult::Success({}));
}

Task<CreateTransactionResult>
SandboxPurchaseServer::CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                         std::optional<PassthroughData>)
{
    ++Validations;
    const PurchaseData& purchase = *transaction->Purchase;
    const Platform::JsonValue receipt(Platform::JsonValue::Members{
        {"orderId", purchase.TransactionId},
        {"packageName", purchase.GooglePlay ? purchase.GooglePlay->PackageName : std::string()},
        {"productId", transaction->ProductId},
        {"purchaseToken", purchase.GooglePlay ? purchase.GooglePlay->PurchaseToken : std::string()},
        {"uid", std::to_string(_uid)}});
    Sandbox::HttpRequest request;
    request.Method = "POST";
    request.Path = "/purchase/mobile/callback";
    request.Headers = {{"token", _webToken}, {"content-type", "application/x-www-form-urlencoded"}};
    request.Body = "uid=" + std::to_string(_uid) + "&json=" + FormEncode(receipt.ToString());
    request.ReadForm();
    const Sandbox::HttpReply reply = _api.Handle(request);
    const auto answer = [&]() -> CreateTransactionResult {
        if (reply.Status != 200)
            return CreateTransactionResult::Error(CreateTransactionError::NetworkFailure, "The web API failed");
        const auto body = Corvane::Core::Json::Deserialize(reply.Body);
        const auto* status = body.AsDictionary() ? body.AsDictionary()->Find("status") : nullptr;
        if (!status || !status->AsInteger())
            return CreateTransactionResult::Error(CreateTransactionError::NetworkFailure, "No verdict");
        if (*status->AsInteger() == 1 || *status->AsInteger() == 2)
            return CreateTransactionResult::Success({purchase.TransactionId, "", std::nullopt, {}});
        if (*status->AsInteger() == 0)
            return CreateTransactionResult::Error(CreateTransactionError::InvalidTransaction, "Invalid receipt");
        return CreateTransactionResult::Error(CreateTransactionError::NetworkFailure, "Retry");
    }();
    // The web API answers over the network: a later frame.
    const Runtime::TaskCompletionSource<CreateTransactionResult> later;
    Runtime::MainLoop::Post([later, answer] { later.TrySetResult(answer); });
    return later.GetTask();
}

Task<RestorePurchasesResult> SandboxPurchaseServer::Reclaim(std::optional<std::string>,
                                                            std::optional<std::vector<VariantMap>> receiptsData)
{
    RestoredPurchases restored;
    for (const VariantMap& pair : receiptsData.value_or(std::vector<VariantMap>{})) {
        const auto* data = pair.Find("receipt_data");
        const auto purchase = Corvane::Core::Json::Deserialize(data && data->AsString() ? *data->AsString() : "");
        const auto* fields = purchase.AsDictionary();
        if (fields)
            restored.Purchases.push_back(
                {*fields->Find("productId")->AsString(), "inapp", *fields->Find("orderId")->AsString()});
    }
    return Task<RestorePurchasesResult>::FromResult(RestorePurchasesResult::Success(std::move(restored)));
}

PurchaseFixture::PurchaseFixture()
{
    _api = std::make_unique<Sandbox::GameWebApi>(_sandbox, Sandbox::GameWebOptions{});
    _uid = _sandbox.SignIn(Sandbox::AccountKind::Guest, "device-1").Account.Uid;
    _server = New<SandboxPurchaseServer>(*_api, _uid, _sandbox.IssueSession(_uid).WebToken);
    _console = Runtime::Console::OnMessage().AddUntilRemoved(
        [this](const Runtime::ConsoleMessage& message) { _logs.push_back(message.Text + message.Trace); });
    Start();
}

PurchaseFixture::~PurchaseFixture()
{
    if (_purchaser)
        _purchaser->Dispose();
    _purchaser.reset();
}

InAppPurchaseSettings::Builder PurchaseFixture::SettingsBuilder() const
{
    InAppPurchaseSettings::Builder builder(Corvane::Core::DevicePlatform::Android, _dataFolder);
    builder.CorvaneAppId = "1";
    builder.GameVersion = "120";
    builder.GooglePublicKey = std::string(392, 'K');
    builder.ThreadDispatcher = _dispatcher;
    builder.Transaction = RetryPolicy{100, Runtime::TimeSpan::FromSeconds(2), 1.2, Runtime::TimeSpan::FromSeconds(15)};
    builder.AndroidStoreOverride = AndroidStore::GooglePlay;
    return builder;
}

void PurchaseFixture::Start()
{
    _dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    Platform::Provide<Platform::JavaBridge>(std::make_shared<Platform::JavaBridge>());
    _billing = std::make_unique<Sandbox::BillingPlugin>(
        _folder.Path() / "billing.json",
        std::vector<Sandbox::BillingProduct>{{Chips, "120,000 chips", "A bag of chips", "$4.99", "USD", 4'990'000},
                                             {OtherChips, "20,000 chips", "A few chips", "$0.99", "USD", 990'000}});
    _billing->SetConnectable(_connectable);
    _billing->Define(Platform::Get<Platform::JavaBridge>());
    InAppPurchaser::Collaborators collaborators{
        New<FixedCatalog>(
            std::vector<CatalogProduct>{Product("chips_2", Chips, 499), Product("chips_1", OtherChips, 99)}),
        _server,
        _tracker,
        std::make_shared<const InAppPurchaseSettings>(SettingsBuilder().Build()),
        New<FileCatalogSerializer>(InAppPurchaseSettings::GetCachedCatalogDefaultPath(_dataFolder)),
        _preferences,
        _dispatcher,
        nullptr,
        _dataFolder};
    _purchaser = InAppPurchaser::CreateWithCatalogFromFile(std::move(collaborators), "IAP",
                                                           [](const std::string&) { return std::nullopt; });
    _purchaser->PurchaseCompleted.AddForEventLifetime([this](const PurchaseCompleteEventArgs& args) {
        _completed.push_back(args);
        if (_finishAutomatically)
            _purchaser->FinishTransaction(args.TransactionId);
    });
    _purchaser->PurchaseFailed.AddForEventLifetime(
        [this](const PurchaseFailedEventArgs& args) { _failed.push_back(args); });
    _purchaser->PurchaseCancelled.AddForEventLifetime(
        [this](const PurchaseCanceledEventArgs& args) { _cancelled.push_back(args); });
    _purchaser->PurchasePendingApprovalOccurred.AddForEventLifetime(
        [this](const PurchasePendingApprovalEventArgs& args) { _pendingApproval.push_back(args); });
    _purchaser->PurchaseWarningOccurred.AddForEventLifetime(
        [this](const PurchaseWarningEventArgs& args) { _warnings.push_back(args); });
}

void PurchaseFixture::Restart()
{
    _purchaser->Dispose();
    _purchaser.reset();
    _billing.reset();
    RestartLoop();
    Start();
}

std::shared_ptr<PurchaseRequest> PurchaseFixture::Buy(const std::string& productId)
{
    auto request = std::make_shared<PurchaseRequest>(productId, VariantMap{{"source", "store"}});
    _purchaser->Purchase(request);
    return request;
}

void PurchaseFixture::Settle(Runtime::TimeSpan limit)
{
    RunUntil(
        [this] {
            const auto store = std::dynamic_pointer_cast<GooglePlayStore>(_purchaser->Store());
            return _purchaser->GetDiagnosticInfo().IsStoreInitialized && store->QueuedPurchases() == 0 &&
                   _purchaser->GetDiagnosticInfo().PendingSave == 0 &&
                   (!_finishAutomatically || _purchaser->GetPendingCompletionCount() == 0);
        },
        limit);
    Step(10);
}

std::int64_t PurchaseFixture::SandboxChips() const
{
    return _sandbox.Find(_uid)->Chips;
}

std::vector<std::string> PurchaseFixture::ObservableTexts() const
{
    std::vector<std::string> texts = _logs;
    for (const PurchaseTrackEvent& event : _tracker->Events)
        texts.push_back(event.ToString());
    return texts;
}

} // namespace PurchaseTesting
