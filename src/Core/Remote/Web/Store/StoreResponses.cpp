/*
 * Maps the store's JSON replies onto records and derives from them what the shop shows. Each
 * MapJson ties wire names to fields, and the other methods compute from those fields on demand.
 * Product prices come from the store's own item when it has a nonzero price, otherwise from the
 * first server price present, otherwise from a placeholder. Campaign and suspension times count
 * from Created, which is set when the record is constructed and not read from the JSON.
 */
#include "Core/Remote/Web/Store/StoreResponses.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Platform/Json/Json.h"

#include <charconv>

namespace Quadrel::Core {

namespace {

// Accepts the text only if all of it is a decimal integer that fits 64 bits. "1500" gives 1500; an
// empty text, "1500 ", "+5", "1,500" or an overflowing number gives none.
std::optional<std::int64_t> ReadInteger(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void ProductPrice::MapJson(Platform::JsonFields& json)
{
    json("USD", USD);
    json("TRY", TRY);
    json("EUR", EUR);
}

void ProductItem::MapJson(Platform::JsonFields& json)
{
    json("id", Id);
    json("title", Title);
    json("description", Description);
    json("image", Image);
    json("interval", Interval);
    json("old_interval", OldInterval);
    json("campaign", Campaign);
    json("prices", Prices);
    json("url", Url);
    json("discount", Discount);
    json("vip_point", VipPoint);
    json("vip_interval", VipInterval);
}

// Presence alone decides: a currency whose text is empty or unreadable is still chosen over the
// later ones.
std::optional<std::pair<std::string, std::string>> ProductItem::FirstServerPrice() const
{
    if (!Prices)
        return std::nullopt;
    if (Prices->TRY)
        return std::pair{std::string("TRY"), *Prices->TRY};
    if (Prices->EUR)
        return std::pair{std::string("EUR"), *Prices->EUR};
    if (Prices->USD)
        return std::pair{std::string("USD"), *Prices->USD};
    return std::nullopt;
}

std::optional<double> ProductItem::ReadServerPrice(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects half-read texts: "9,99" would otherwise stop at the comma and pass as
    // 9.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string ProductItem::OldPriceText(const std::string& price, float discount, Runtime::Culture culture)
{
    const auto value = ReadServerPrice(price);
    // A discount of 100 would divide by zero and a larger one would give a negative price.
    if (!value || discount >= 100)
        return price;
    // The discount is a percentage already taken off: a price of 75 at discount 25 gives 75 / 75 *
    // 100 = 100.
    const double result = *value / (100.0 - discount) * 100.0;
    Logger::Info("{0}.{1}: price: {2}, discount: {3}, Discount:{4} priceAsDecimal: {5}, result:{6}",
                 "FetchProductsResponse", "GetOldPriceAsString", price, discount, discount, *value, result);
    return Runtime::Format(culture, "{0:0.##}", result);
}

std::string ProductItem::Price() const
{
    // An offer has no price to show, so its description takes that place, even before a store
    // item.
    if (IsTapjoyOffer)
        return Description;
    if (HasStoreItem())
        return PurchasableItem->LocalizedPrice;
    // Currency comes first, as in "TRY 9.99"; the server's text is shown unparsed.
    if (const auto first = FirstServerPrice())
        return first->first + " " + first->second;
    return "...";
}

std::string ProductItem::Currency() const
{
    if (HasStoreItem())
        return PurchasableItem->IsoCurrencyCode;
    if (const auto first = FirstServerPrice())
        return first->first;
    return "TRY";
}

double ProductItem::PriceAmount() const
{
    if (HasStoreItem())
        return PurchasableItem->PriceAmount;
    const auto first = FirstServerPrice();
    // Both a missing and an unreadable server price end as 0, so callers cannot tell them from a
    // price of zero.
    return first ? ReadServerPrice(first->second).value_or(0) : 0;
}

// Amount before currency, the reverse of Price(): "9.99:TRY". The fixed culture keeps the user's
// language out of the store item's number.
std::string ProductItem::PriceTaxonomy() const
{
    if (HasStoreItem())
        return Runtime::Format(Runtime::Culture::English, "{0:0.##}", PurchasableItem->PriceAmount) + ":" +
               PurchasableItem->IsoCurrencyCode;
    if (const auto first = FirstServerPrice())
        return first->second + ":" + first->first;
    return "...";
}

// Gives the amount without a currency; Currency() picks its source in the same order and supplies
// the matching code.
std::string ProductItem::PriceTaxonomyForAppsflyer() const
{
    if (HasStoreItem())
        return Runtime::Format(Runtime::Culture::Invariant, "{0:0.##}", PurchasableItem->PriceAmount);
    if (const auto first = FirstServerPrice())
        return first->second;
    return "...";
}

std::string ProductItem::OldPrice(Runtime::Culture culture) const
{
    if (HasStoreItem()) {
        Logger::Info("{0}.{1}: Id: {2}, PriceAmount: {3}, Currency: {4}, DisplayAmount: {5}", "ProductItem", "OldPrice",
                     Id, PurchasableItem->PriceAmount, PurchasableItem->IsoCurrencyCode,
                     PurchasableItem->LocalizedPrice);
        // The amount must be written with "." because OldPriceText parses it again through
        // ReadServerPrice. The caller's culture applies only to the final result, and the amount
        // is rounded to two decimals before the discount is undone.
        const std::string amount =
            Runtime::Format(Runtime::Culture::Invariant, "{0:0.##}", PurchasableItem->PriceAmount);
        return PurchasableItem->IsoCurrencyCode + " " + OldPriceText(amount, Discount, culture);
    }
    if (const auto first = FirstServerPrice()) {
        if (first->first == "USD")
            Logger::Info("ProductItem.OldPrice: Id: " + Id + ", PriceAmount: " + first->second + ", Currency: USD");
        return first->first + " " + OldPriceText(first->second, Discount, culture);
    }
    return "...";
}

std::int64_t ProductItem::AmountAsLong() const
{
    // Any nonzero VIP amount replaces the normal one; an unreadable Interval counts as 0.
    return VipInterval != 0 ? VipInterval : ReadInteger(Interval).value_or(0);
}

std::int64_t ProductItem::OldAmountAsLong() const
{
    return ReadInteger(OldInterval).value_or(0);
}

std::optional<std::string> ProductItem::Amount(Runtime::Culture culture) const
{
    if (IsTapjoyOffer)
        return Title;
    // Unlike AmountAsLong, this ignores VipInterval and reports an unreadable Interval as none,
    // not as 0.
    const auto amount = ReadInteger(Interval);
    return amount ? std::optional(Runtime::Format(culture, "{0:N0}", *amount)) : std::nullopt;
}

std::optional<std::string> ProductItem::VipAmountFormatted(Runtime::Culture culture) const
{
    return VipInterval >= 1 ? std::optional(Runtime::Format(culture, "{0:N0}", VipInterval)) : std::nullopt;
}

std::optional<std::string> ProductItem::AmountBeforeCampaign(Runtime::Culture culture) const
{
    const auto amount = ReadInteger(OldInterval);
    // An old amount of zero or less counts as no old amount, so there is nothing to show beside
    // the current one.
    return amount && *amount > 0 ? std::optional(Runtime::Format(culture, "{0:N0}", *amount)) : std::nullopt;
}

bool ProductItem::HasVipAdvantage() const
{
    // VipInterval 1200 against Interval "1000" is an advantage, 1000 against "1000" is not. An
    // unreadable Interval counts as 0, so any positive VIP amount then wins.
    return VipInterval >= 1 && VipInterval > ReadInteger(Interval).value_or(0);
}

std::string ProductItem::ToString() const
{
    return "ProductItem; Id: " + Id + ", Price: " + Price();
}

void Rules::MapJson(Platform::JsonFields& json)
{
    json("threshold", Threshold);
}

std::int64_t CampaignDetails::Countdown() const
{
    // With 3600 seconds and 600 elapsed this gives 3000. It is not clamped, so it turns negative
    // once the campaign has expired.
    return CountdownSeconds - static_cast<std::int64_t>((DateTime::Now() - Created).TotalSeconds());
}

DateTime CampaignDetails::ExpireTime() const
{
    return Created + TimeSpan::FromSeconds(static_cast<double>(CountdownSeconds));
}

void CampaignDetails::ResetCountdown(std::int64_t seconds)
{
    // Both fields change together because Countdown and ExpireTime measure CountdownSeconds from
    // Created; a new length on the old start would already be partly used up.
    Created = DateTime::Now();
    CountdownSeconds = seconds;
}

void CampaignDetails::MapJson(Platform::JsonFields& json)
{
    json("group_id", GroupId);
    json("countdown", CountdownSeconds);
}

void ProductPackage::MapJson(Platform::JsonFields& json)
{
    json("products", Products);
    json("ab_test_group", AbTestGroup);
    json("popup_url", PopupUrl);
    json("rules", Rules);
    json("campaign_details", CampaignDetails);
}

void CampaignPackage::MapJson(Platform::JsonFields& json)
{
    json("product", Product);
    json("campaign", Campaign);
}

std::vector<ProductItem> FetchProductsResponse::ChipProducts() const
{
    // Returns a copy, and an empty list when either the package or its product list is absent.
    return Default && Default->Products ? *Default->Products : std::vector<ProductItem>();
}

std::vector<ProductItem> FetchProductsResponse::TicketProducts() const
{
    return Tickets && Tickets->Products ? *Tickets->Products : std::vector<ProductItem>();
}

void FetchProductsResponse::MapJson(Platform::JsonFields& json)
{
    json("DEFAULT", Default);
    json("TICKET", Tickets);
    json("AUTO_CAMPAIGN", AutoCampaign);
    json("CHIP_OFFER", ChipOffer);
    // Spelled so on the wire.
    json("AlMOST_FREE", AlmostFree);
    json("WHEEL", Wheel);
    json("DAILY_BONUS_EXTRA_CHIP", DailyBonusOffer);
}

PurchaseSuspendType SuspendInfo::SuspendType() const
{
    // The match is exact and case-sensitive; an unknown type counts as no suspension.
    if (Type == "PERMANENT")
        return PurchaseSuspendType::Permanent;
    if (Type == "TEMP")
        return PurchaseSuspendType::Temp;
    return PurchaseSuspendType::None;
}

DateTime SuspendInfo::SuspendFinishTime() const
{
    if (SuspendType() != PurchaseSuspendType::Temp)
        return DateTime::MaxValue();
    // The end is counted from this record's creation by the local clock; SuspendDate and
    // SuspendDays play no part.
    return Created + TimeSpan::FromSeconds(static_cast<double>(CountDown));
}

std::string SuspendInfo::GetErrorMessage() const
{
    switch (SuspendType()) {
    case PurchaseSuspendType::Permanent: return Util::Localized("fraud_check_block_user_purchase_no_limit");
    case PurchaseSuspendType::Temp:
        return Util::LocalizedFormat("fraud_check_block_user_purchase_till_date",
                                     Util::FormatDateTime(SuspendFinishTime()));
    default: return {};
    }
}

void SuspendInfo::MapJson(Platform::JsonFields& json)
{
    json("type", Type);
    json("count_down", CountDown);
    json("suspend_date", SuspendDate);
    json("suspend_days", SuspendDays);
    json("total_suspend_days", TotalSuspendDays);
}

void FraudCheckResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Status);
    json("suspend_info", Suspend);
}

MobilePurchaseVerificationStatus MobilePurchaseVerificationResponse::GetStatus() const
{
    // The range check comes before the cast so that an unlisted number never becomes an enum
    // value: 2 gives AlreadyApproved, 7 gives Retry.
    return Status >= 0 && Status <= 2 ? static_cast<MobilePurchaseVerificationStatus>(Status)
                                      : MobilePurchaseVerificationStatus::Retry;
}

void MobilePurchaseVerificationResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Status);
    json("message", Message);
}

void PaymentInfoResponse::MapJson(Platform::JsonFields& json)
{
    json("uid", Uid);
    json("last_purchase_date", LastPurchaseDate);
    json("user_create_date", UserCreateDate);
}

std::string CampaignStatusResponse::ToString() const
{
    return Runtime::Format("Message: {0}, IsAvailable: {1}, ShouldRetry: {2}", Message, IsAvailable, ShouldRetry);
}

void CampaignStatusResponse::MapJson(Platform::JsonFields& json)
{
    json("message", Message);
    json("isAvailable", IsAvailable);
    json("shouldRetry", ShouldRetry);
}

} // namespace Quadrel::Core
