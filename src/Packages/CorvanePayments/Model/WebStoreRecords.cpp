#include "Packages/CorvanePayments/Model/WebStoreRecords.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Runtime/Exception.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;

VariantMap Vendor::ToDictionary() const
{
    return VariantMap{{std::string(VendorConstants::Name), Name},
                      {std::string(VendorConstants::Preferred), Preferred},
                      {std::string(VendorConstants::Metadata), Metadata},
                      {std::string(VendorConstants::Attributes), Attributes},
                      {std::string(VendorConstants::ProductPricing), ProductPricing}};
}

std::string Vendor::ToString() const
{
    return "[Name=" + Name + ", Preferred=" + (Preferred ? "True" : "False") +
           ", Metadata=" + Variant(Metadata).ToString() + " Attributes=" + Variant(Attributes).ToString() +
           ", ProductPricing=" + Variant(ProductPricing).ToString() + "]";
}

const WebStoreCardKeySchema WebStoreCardInfo::JsKeySchema{"id", "brand", "cardNumber"};
const WebStoreCardKeySchema WebStoreCardInfo::ServerKeySchema{"id", "brand", "card_number"};

VariantMap WebStoreCardInfo::ToDictionary(const WebStoreCardKeySchema& schema) const
{
    return VariantMap{{schema.IdKey, Id}, {schema.BrandKey, Brand}, {schema.CardNumberKey, CardNumber}};
}

WebStoreCardInfo WebStoreCardInfo::FromDictionary(const VariantMap& dict, const WebStoreCardKeySchema& schema)
{
    return {CollectionsUtil::GetString(dict, schema.IdKey), CollectionsUtil::GetString(dict, schema.BrandKey),
            CollectionsUtil::GetString(dict, schema.CardNumberKey)};
}

std::string WebStoreCardInfo::ToString() const
{
    return "[Id=" + Id + ", Brand=" + Brand + ", CardNumber=" + CardNumber + "]";
}

std::optional<StripeDisplayParameters> StripeDisplayParameters::FromDictionary(const VariantMap* dict)
{
    if (!Core::Preconditions::NotNull(dict, "StripeDisplayParameters.FromDictionary: Input dictionary cannot be null"))
        return std::nullopt;
    const VariantMap playerData = CollectionsUtil::GetDictionaryOrDefault(*dict, PurchaseConstants::PlayerData);
    StripeDisplayParameters parameters;
    parameters.Email = CollectionsUtil::GetString(playerData, PlayerDataConstants::ReceiptEmail);
    if (const VariantList* cards = CollectionsUtil::GetList(playerData, PlayerDataConstants::SavedCards))
        for (const Variant& card : *cards)
            if (const VariantMap* fields = card.AsDictionary())
                parameters.SavedCards.push_back(
                    WebStoreCardInfo::FromDictionary(*fields, WebStoreCardInfo::ServerKeySchema));
    return parameters;
}

std::string StripeDisplayParameters::ToString() const
{
    std::string cards;
    for (const WebStoreCardInfo& card : SavedCards)
        cards += (cards.empty() ? "" : ", ") + card.ToString();
    return "[Email=" + Email + ", SavedCards=" + cards + ", IconUrl=" + IconUrl + "]";
}

Runtime::DateTime SubscriptionInfo::ToDate(std::string_view text)
{
    return Runtime::DateTime::TryParse(text).value_or(Runtime::DateTime::MinValue());
}

SubscriptionInfo SubscriptionInfo::FromDictionary(const VariantMap& dict)
{
    SubscriptionInfo info;
    namespace Key = SubscriptionInfoConstants;
    info.GameSkuId = CollectionsUtil::GetLong(dict, Key::GameSkuId, -1);
    if (const Variant* cancelled = dict.Find(Key::CancelledAt)) {
        if (const auto* text = cancelled->AsString()) {
            const auto parsed = Runtime::DateTime::TryParse(*text);
            if (!parsed)
                throw Runtime::FormatException("\"cancelled_at\" is no date: " + *text);
            info.CancelledAt = *parsed;
        }
    }
    info.CreatedAt = ToDate(CollectionsUtil::GetString(dict, Key::CreatedAt));
    info.ExpiresAt = ToDate(CollectionsUtil::GetString(dict, Key::ExpiresAt));
    info.RenewedAt = ToDate(CollectionsUtil::GetString(dict, Key::RenewedAt));
    info.StartedAt = ToDate(CollectionsUtil::GetString(dict, Key::StartedAt));
    info.UpdatedAt = ToDate(CollectionsUtil::GetString(dict, Key::UpdatedAt));
    info.OriginalTransactionIdentifier = CollectionsUtil::GetString(dict, Key::OriginalTransactionIdentifier);
    info.PlayerId = CollectionsUtil::GetString(dict, Key::PlayerId);
    info.Vyid = CollectionsUtil::GetString(dict, Key::Vyid);
    info.ProductId = CollectionsUtil::GetString(dict, Key::ProductId);
    info.VendorId = CollectionsUtil::GetString(dict, Key::VendorId);
    return info;
}

bool SubscriptionInfo::operator==(const SubscriptionInfo& other) const
{
    return ProductId == other.ProductId && OriginalTransactionIdentifier == other.OriginalTransactionIdentifier &&
           VendorId == other.VendorId && PlayerId == other.PlayerId;
}

AdditionalPurchaseParams::AdditionalPurchaseParams(std::optional<std::string> userHash,
                                                   const VariantMap& prePurchaseParams) :
    UserHash(std::move(userHash)), StripeDisplayParams(StripeDisplayParameters::FromDictionary(&prePurchaseParams))
{
    const VariantList* vendors = CollectionsUtil::GetList(prePurchaseParams, PurchaseConstants::Vendors);
    if (!vendors)
        return;
    for (const Variant& element : *vendors) {
        // An element that is no object gives a vendor of defaults, as an empty object would.
        static const VariantMap empty;
        const VariantMap& fields = element.AsDictionary() ? *element.AsDictionary() : empty;
        Vendors.push_back({CollectionsUtil::GetString(fields, VendorConstants::Name),
                           CollectionsUtil::GetBool(fields, VendorConstants::Preferred, false),
                           CollectionsUtil::GetDictionaryOrDefault(fields, VendorConstants::Metadata),
                           CollectionsUtil::GetDictionaryOrDefault(fields, VendorConstants::Attributes),
                           CollectionsUtil::GetDictionaryOrDefault(fields, VendorConstants::ProductPricing)});
    }
}

std::string AdditionalPurchaseParams::ToString() const
{
    std::string vendors;
    for (const Vendor& vendor : Vendors)
        vendors += (vendors.empty() ? "" : ", ") + vendor.ToString();
    return "[UserHash=" + UserHash.value_or("") + ", Vendors=" + vendors +
           ", StripeDisplayParams=" + (StripeDisplayParams ? StripeDisplayParams->ToString() : std::string()) + "]";
}

} // namespace Corvane::Payments::IAP
