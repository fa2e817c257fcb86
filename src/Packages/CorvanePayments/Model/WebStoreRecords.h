#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>
#include <vector>

// The small records that the purchase library exchanges with the purchase server and the web store, and the control
// records of the simulated store.

namespace Corvane::Payments::IAP {

/// A payment vendor offered for a direct (web) payment.
struct Vendor
{
    std::string Name;
    bool Preferred = false;
    Core::VariantMap Metadata;
    Core::VariantMap Attributes;
    Core::VariantMap ProductPricing;

    Core::VariantMap ToDictionary() const;
    std::string ToString() const;
};

struct WebStoreCardKeySchema
{
    std::string IdKey;
    std::string BrandKey;
    std::string CardNumberKey;
};

/// A saved payment card; the number is the masked one that the server shows.
struct WebStoreCardInfo
{
    static const WebStoreCardKeySchema JsKeySchema;
    static const WebStoreCardKeySchema ServerKeySchema;

    std::string Id;
    std::string Brand;
    std::string CardNumber;

    Core::VariantMap ToDictionary(const WebStoreCardKeySchema& schema) const;
    static WebStoreCardInfo FromDictionary(const Core::VariantMap& dict, const WebStoreCardKeySchema& schema);
    std::string ToString() const;
};

/// What a card payment page shows.
struct StripeDisplayParameters
{
    std::vector<WebStoreCardInfo> SavedCards;
    std::string Email;
    std::string IconUrl;

    /// The "player_data" of a pre-purchase answer; none for no answer.
    static std::optional<StripeDisplayParameters> FromDictionary(const Core::VariantMap* dict);
    std::string ToString() const;
};

/// One subscription of the player, as the purchase server reports it.
struct SubscriptionInfo
{
    std::int64_t GameSkuId = -1;
    Runtime::DateTime CancelledAt;
    Runtime::DateTime CreatedAt;
    Runtime::DateTime ExpiresAt;
    Runtime::DateTime RenewedAt;
    Runtime::DateTime StartedAt;
    Runtime::DateTime UpdatedAt;
    std::string OriginalTransactionIdentifier;
    std::string PlayerId;
    std::string Vyid;
    std::string ProductId;
    std::string VendorId;

    /// Throws for a "cancelled_at" text that is no date.
    static SubscriptionInfo FromDictionary(const Core::VariantMap& dict);
    /// The earliest date-time for a text that does not parse.
    static Runtime::DateTime ToDate(std::string_view text);

    bool operator==(const SubscriptionInfo& other) const;
};

/// The JSON keys of the web-store records, as the purchase server writes them.
namespace VendorConstants {
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view Preferred = "preferred";
inline constexpr std::string_view Metadata = "metadata";
inline constexpr std::string_view Attributes = "attributes";
inline constexpr std::string_view ProductPricing = "product_pricing";
} // namespace VendorConstants

namespace PurchaseConstants {
inline constexpr std::string_view Vendors = "vendors";
inline constexpr std::string_view ProductPricing = "product_pricing";
inline constexpr std::string_view PlayerData = "player_data";
} // namespace PurchaseConstants

namespace PlayerDataConstants {
inline constexpr std::string_view SavedCards = "saved_cards";
inline constexpr std::string_view ReceiptEmail = "receipt_email";
} // namespace PlayerDataConstants

namespace SubscriptionInfoConstants {
inline constexpr std::string_view GameSkuId = "appId";
inline constexpr std::string_view CancelledAt = "cancelled_at";
inline constexpr std::string_view CreatedAt = "created_at";
inline constexpr std::string_view ExpiresAt = "expires_at";
inline constexpr std::string_view RenewedAt = "renewed_at";
inline constexpr std::string_view StartedAt = "started_at";
inline constexpr std::string_view UpdatedAt = "updatedAt";
inline constexpr std::string_view OriginalTransactionIdentifier = "original_transaction_id";
inline constexpr std::string_view PlayerId = "playerId";
inline constexpr std::string_view Vyid = "vyid";
inline constexpr std::string_view ProductId = "product_id";
inline constexpr std::string_view VendorId = "vendor_id";
} // namespace SubscriptionInfoConstants

namespace DirectPayVendor {
inline constexpr std::string_view Braintree = "BRAINTREE";
inline constexpr std::string_view Stripe = "STRIPE";
inline constexpr std::string_view ApplePayStripe = "APPLE_PAY_STRIPE";
inline constexpr std::string_view GoogleWalletStripe = "GOOGLE_WALLET_STRIPE";
inline constexpr std::string_view AmazonPayStripe = "AMAZON_PAY_STRIPE";
inline constexpr std::string_view CashAppPayStripe = "CASH_APP_PAY_STRIPE";
inline constexpr std::string_view AliPayStripe = "ALIPAY_STRIPE";
inline constexpr std::string_view Free = "FREE";
} // namespace DirectPayVendor

enum class SimulatorPurchaseStatus { Success, Failed, Cancelled, PurchaseWarning, PurchasePendingApproval, Unknown };
QUADREL_ENUM(SimulatorPurchaseStatus, Success, Failed, Cancelled, PurchaseWarning, PurchasePendingApproval, Unknown)

struct SimulatorPurchaseConfig
{
    SimulatorPurchaseStatus Status = SimulatorPurchaseStatus::Unknown;
    bool DropMetadata = false;
    std::optional<Runtime::TimeSpan> DelayDuration;
};

struct AdditionalPurchaseParams;

/// The extra parameters of one purchase, built from the user hash and the store's pre-purchase answer.
struct AdditionalPurchaseParams
{
    AdditionalPurchaseParams(std::optional<std::string> userHash, const Core::VariantMap& prePurchaseParams);

    std::optional<std::string> UserHash;
    std::vector<Vendor> Vendors;
    std::optional<StripeDisplayParameters> StripeDisplayParams;

    std::string ToString() const;
};

} // namespace Corvane::Payments::IAP
