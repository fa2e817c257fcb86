#pragma once

#include "Platform/Json/JsonValue.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

/// The server's price texts; each may be absent.
struct ProductPrice
{
    std::optional<std::string> USD;
    std::optional<std::string> TRY;
    std::optional<std::string> EUR;

    void MapJson(Platform::JsonFields& json);
};

/// What the store's catalogue knows of a product: set by the store, never read from a reply.
struct StoreItemPrice
{
    std::string LocalizedPrice;
    std::string IsoCurrencyCode;
    double PriceAmount = 0;
};

/// One product of the catalogue.
class ProductItem
{
public:
    std::string Id;
    std::string Title;
    std::string Description;
    std::string Image;
    std::string Interval;
    std::string OldInterval;
    Platform::JsonValue Campaign;
    std::optional<ProductPrice> Prices;
    std::string Url;
    float Discount = 0;
    std::int64_t VipPoint = 0;
    std::int64_t VipInterval = 0;

    bool IsTapjoyOffer = false;
    bool IsStoreProduct = false;
    std::optional<StoreItemPrice> PurchasableItem;

    std::string Price() const;
    std::string Currency() const;
    double PriceAmount() const;
    std::string PriceTaxonomy() const;
    std::string PriceTaxonomyForAppsflyer() const;
    /// The price before the discount. A server price reads with "." as decimal separator whatever the language;
    /// a discount of 100 or more leaves the price text as it is.
    std::string OldPrice(Runtime::Culture culture) const;
    std::optional<std::string> Amount(Runtime::Culture culture) const;
    std::int64_t AmountAsLong() const;
    std::int64_t OldAmountAsLong() const;
    std::int64_t VipAmountAsLong() const { return VipInterval; }
    std::optional<std::string> VipAmountFormatted(Runtime::Culture culture) const;
    std::optional<std::string> AmountBeforeCampaign(Runtime::Culture culture) const;
    bool HasVipAdvantage() const;
    std::string ToString() const;

    /// A price text of the server with "." as decimal separator; none when it does not read.
    static std::optional<double> ReadServerPrice(std::string_view text);
    /// `price` / (100 - discount) * 100 as "0.##"; `price` unchanged when it does not read or the discount is 100
    /// or more.
    static std::string OldPriceText(const std::string& price, float discount, Runtime::Culture culture);

    void MapJson(Platform::JsonFields& json);

private:
    bool HasStoreItem() const { return PurchasableItem && PurchasableItem->PriceAmount != 0; }
    /// The first server price in the order TRY, EUR, USD, with its currency.
    std::optional<std::pair<std::string, std::string>> FirstServerPrice() const;
};

struct Rules
{
    std::int64_t Threshold = 0;
    void MapJson(Platform::JsonFields& json);
};

/// A campaign's timing; its countdown runs from when the record was read.
struct CampaignDetails
{
    std::int32_t GroupId = 0;
    std::int64_t CountdownSeconds = 0;
    DateTime Created = DateTime::Now();

    std::int64_t Countdown() const;
    DateTime ExpireTime() const;
    void ResetCountdown(std::int64_t seconds);
    void MapJson(Platform::JsonFields& json);
};

struct ProductPackage
{
    std::optional<std::vector<ProductItem>> Products;
    std::int32_t AbTestGroup = 0;
    std::string PopupUrl;
    struct Rules Rules;
    std::optional<struct CampaignDetails> CampaignDetails;

    void MapJson(Platform::JsonFields& json);
};

struct CampaignPackage
{
    ProductItem Product;
    struct CampaignDetails Campaign;
    void MapJson(Platform::JsonFields& json);
};

struct FetchProductsResponse
{
    std::optional<ProductPackage> Default;
    std::optional<ProductPackage> Tickets;
    std::optional<ProductPackage> AutoCampaign;
    std::optional<ProductPackage> ChipOffer;
    std::optional<ProductPackage> AlmostFree;
    std::optional<ProductPackage> Wheel;
    std::optional<ProductPackage> DailyBonusOffer;

    std::vector<ProductItem> ChipProducts() const;
    std::vector<ProductItem> TicketProducts() const;
    void MapJson(Platform::JsonFields& json);
};

enum class FraudStatus { None = 0, Fraud = 1, Blacklisted = 2, Suspended = 3 };
QUADREL_ENUM(FraudStatus, None, Fraud, Blacklisted, Suspended)

enum class PurchaseSuspendType { None = 0, Temp = 1, Permanent = 2 };
QUADREL_ENUM(PurchaseSuspendType, None, Temp, Permanent)

struct SuspendInfo
{
    std::string Type = "NONE";
    std::int64_t CountDown = 0;
    std::int64_t SuspendDate = 0;
    std::int32_t SuspendDays = 0;
    std::int32_t TotalSuspendDays = 0;
    DateTime Created = DateTime::Now();

    PurchaseSuspendType SuspendType() const;
    /// The largest date-time unless the suspension is temporary.
    DateTime SuspendFinishTime() const;
    /// The localised notice of the suspension; empty when there is none.
    std::string GetErrorMessage() const;
    void MapJson(Platform::JsonFields& json);
};

struct FraudCheckResponse
{
    std::int32_t Status = 0;
    std::optional<struct SuspendInfo> Suspend;

    /// A record of type "NONE" when the reply has none.
    struct SuspendInfo GetSuspendInfo() const { return Suspend.value_or(SuspendInfo{}); }
    void MapJson(Platform::JsonFields& json);
};

enum class MobilePurchaseVerificationStatus { Retry = -1, Invalid = 0, Successful = 1, AlreadyApproved = 2 };
QUADREL_ENUM(MobilePurchaseVerificationStatus, Retry, Invalid, Successful, AlreadyApproved)

struct MobilePurchaseVerificationResponse
{
    std::int32_t Status = 0;
    std::string Message;

    bool Success() const { return Status == 1; }
    MobilePurchaseVerificationStatus GetStatus() const;
    void MapJson(Platform::JsonFields& json);
};

struct PaymentInfoResponse
{
    std::string Uid;
    std::int64_t LastPurchaseDate = 0;
    std::int64_t UserCreateDate = 0;
    void MapJson(Platform::JsonFields& json);
};

struct CampaignStatusResponse
{
    std::string Message;
    bool IsAvailable = false;
    bool ShouldRetry = false;

    std::string ToString() const;
    void MapJson(Platform::JsonFields& json);
};

/// The claim of the personal offer answers with nothing.
struct JustForYouCampaignClaimResponse
{
    void MapJson(Platform::JsonFields&) {}
};

struct FacebookPurchaseVerificationResponse
{
    void MapJson(Platform::JsonFields&) {}
};

} // namespace Quadrel::Core
