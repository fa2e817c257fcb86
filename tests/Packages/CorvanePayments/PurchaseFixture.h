#pragma once

#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvanePayments/Catalog/CatalogServiceBase.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "sandbox/Plugins/BillingPlugin.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/GameWebApi.h"
#include "tests/Support/LoopTest.h"
#include "tests/Support/TemporaryFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace PurchaseTesting {

using namespace Corvane::Payments::IAP;

/// Keeps every tracking event, and plays the signed-in player.
class RecordingTracker final : public IPurchaseTracker
{
public:
    void LogEvent(const PurchaseTrackEvent& event) override { Events.push_back(event); }
    std::optional<std::string> CurrentPlayerId() const override { return PlayerId; }

    std::vector<PurchaseTrackEvent> Events;
    std::optional<std::string> PlayerId = "1001";
};

/// The game's products as its own catalogue source would give them.
class FixedCatalog final : public CatalogServiceBase
{
public:
    explicit FixedCatalog(std::vector<CatalogProduct> products) : _products(std::move(products)) {}

    Runtime::Task<FetchCatalogProductsResult> FetchProducts() override
    {
        return Runtime::Task<FetchCatalogProductsResult>::FromResult(
            FetchCatalogProductsResult::Success({_products, Runtime::DateTime::UtcNow()}));
    }
    FetchCatalogProductsResult ParseProducts(std::optional<std::string>,
                                             const std::optional<Corvane::Core::WebResult>&) override
    {
        return FetchCatalogProductsResult::Error(FetchCatalogProductsError::NoProducts);
    }

private:
    std::vector<CatalogProduct> _products;
};

/// A purchase server that screens every buyer through and has each receipt verified by the sandbox's game web API,
/// as the game's own server does: approved and already approved validate, invalid gives 428, and everything else,
/// a failed request included, asks for a retry.
class SandboxPurchaseServer final : public InAppPurchaseServiceBase
{
public:
    SandboxPurchaseServer(Sandbox::GameWebApi& api, std::int64_t uid, std::string webToken) :
        _api(api), _uid(uid), _webToken(std::move(webToken))
    {}

    ResultTask InitializePurchase(std::shared_ptr<PurchaseRequest>, std::optional<std::string>,
                                  std::optional<std::string>, std::optional<std::string>,
                                  std::optional<std::set<std::string>>, std::optional<std::string>,
                                  std::optional<std::string>) override;
    ResultTask ScreenUser(std::string, std::optional<double>) override;
    Runtime::Task<CreateTransactionResult> CreateTransaction(std::shared_ptr<const TransactionData> transaction,
                                                             std::optional<PassthroughData> record) override;
    /// Every receipt pair restores the purchase that its data names.
    Runtime::Task<RestorePurchasesResult>
    Reclaim(std::optional<std::string> receipts,
            std::optional<std::vector<Corvane::Core::VariantMap>> receiptsData) override;

    int Validations = 0;

private:
    Sandbox::GameWebApi& _api;
    std::int64_t _uid;
    std::string _webToken;
};

/// One player's device: the purchaser on the stand-in billing plug-in, validating with the sandbox, and a game that
/// credits each announced purchase and finishes it. A restart rebuilds everything that lives in memory; the
/// preferences, the plug-in's store file and the sandbox's accounts stay.
class PurchaseFixture : public LoopTest
{
protected:
    static constexpr const char* Chips = "com.merrowin.quadrel.chips2";
    static constexpr const char* OtherChips = "com.merrowin.quadrel.chips1";
    static constexpr std::int64_t ChipsAmount = 120'000;

    PurchaseFixture();
    ~PurchaseFixture() override;

    void Start();
    /// The app dies where it stands and is opened again.
    void Restart();
    std::shared_ptr<PurchaseRequest> Buy(const std::string& productId);
    /// Runs frames until the purchaser has gone quiet: nothing queued, nothing validating, nothing waiting.
    void Settle(Runtime::TimeSpan limit = Runtime::TimeSpan::FromSeconds(60));
    std::int64_t SandboxChips() const;
    /// Every text that a log line or a tracking event carried.
    std::vector<std::string> ObservableTexts() const;

    InAppPurchaseSettings::Builder SettingsBuilder() const;

    TemporaryFolder _folder;
    /// The device's data folder, where the purchaser keeps its files from the next start on; empty for a device that
    /// names none.
    std::string _dataFolder = _folder.Path().string();
    std::shared_ptr<Corvane::Core::InMemoryPreferences> _preferences = New<Corvane::Core::InMemoryPreferences>();
    Sandbox::State _sandbox;
    std::unique_ptr<Sandbox::GameWebApi> _api;
    std::int64_t _uid = 0;
    std::unique_ptr<Sandbox::BillingPlugin> _billing;
    std::shared_ptr<RecordingTracker> _tracker = New<RecordingTracker>();
    std::shared_ptr<SandboxPurchaseServer> _server;
    std::shared_ptr<InAppPurchaser> _purchaser;
    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> _dispatcher;
    bool _finishAutomatically = true;
    /// Whether the plug-in of the next start connects.
    bool _connectable = true;

    std::vector<PurchaseCompleteEventArgs> _completed;
    std::vector<PurchaseFailedEventArgs> _failed;
    std::vector<PurchaseCanceledEventArgs> _cancelled;
    std::vector<PurchasePendingApprovalEventArgs> _pendingApproval;
    std::vector<PurchaseWarningEventArgs> _warnings;
    std::vector<std::string> _logs;

private:
    Runtime::Subscription _console;
};

} // namespace PurchaseTesting
