/*
 * Builds sale items by merging a catalogue product with an optional store product, and turns items
 * into dictionaries and back. The merging constructor starts from the catalogue's values, lays the
 * store's values over them and keeps both sources. FromDictionary builds an item field by field
 * and hands it out if Validate accepts the finished result, so a caller gets either an item with
 * both ids or none. The helper for optional texts keeps absent values visible as null in the
 * dictionary form.
 */
#include "Packages/CorvanePayments/Model/PurchasableItem.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;

namespace {

Variant Text(const std::optional<std::string>& text)
{
    return text ? Variant(*text) : Variant();
}

} // namespace

// Type, tags, metadata, adjustments, subscription and period come from the catalogue whatever the
// store says. The currency starts as "USD" because the amount and its text are both taken from
// UsdAmount.
PurchasableItem::PurchasableItem(const CatalogProduct& catalog, const std::optional<StoreProduct>& store) :
    ProductCode(catalog.ProductCode), GameSkuId(catalog.GameSkuId), Name(catalog.Name),
    DisplayPrice(catalog.UsdAmount.ToCurrencyText()), PriceAmount(catalog.UsdAmount), Currency("USD"),
    ProductId(catalog.ProductId), Type(catalog.Type), Tags(catalog.Tags), Metadata(catalog.Metadata),
    Adjustments(catalog.Adjustments), Subscription(catalog.Subscription), Period(catalog.Period), StoreInfo(store),
    CatalogInfo(catalog)
{
    // Without a store product the item stays at its USD price, and Description stays none because
    // the initializer list does not set it.
    if (!store)
        return;
    // These copies are unconditional, so a store field that is none also replaces the catalogue's
    // value. Price text, amount and currency must change together: a catalogue price of 4.99 USD
    // with a store price of 4.49 EUR has to end as 4.49 and EUR, not as a mix.
    Name = store->Name;
    Description = store->Description;
    DisplayPrice = store->DisplayPrice;
    PriceAmount = store->PriceAmount;
    Currency = store->Currency;
    ProductId = store->ProductId;
}

VariantMap PurchasableItem::ToDictionary() const
{
    VariantMap adjustments;
    for (const auto& [key, value] : Adjustments)
        adjustments.Set(key, value);
    // Stays null when the item has no tags, while an empty tag list is written as an empty list,
    // so the two cases remain distinct.
    Variant tags;
    if (Tags) {
        VariantList list;
        for (const std::string& tag : *Tags)
            list.emplace_back(tag);
        tags = std::move(list);
    }
    // Texts that are none keep their key with a null value. The two moved locals must not be used
    // after this statement.
    VariantMap dict{{"product_code", Text(ProductCode)},
                    {"product_id", Text(ProductId)},
                    {"type", Text(Type)},
                    {"game_sku_id", GameSkuId},
                    {"name", Text(Name)},
                    {"description", Text(Description)},
                    {"display_price", Text(DisplayPrice)},
                    {"price_amount", PriceAmount.ToDouble()},
                    {"currency", Text(Currency)},
                    {"subscription", Subscription},
                    {"adjustments", std::move(adjustments)},
                    {"metadata", Metadata ? Variant(*Metadata) : Variant()},
                    {"tags", std::move(tags)}};
    // Unlike the texts above, these three nested records are left out entirely when absent.
    if (Period)
        dict.Set("billing_period", Period->AsDictionary());
    if (CatalogInfo)
        dict.Set("catalog_info", CatalogInfo->AsDictionary());
    if (StoreInfo)
        dict.Set("store_info", StoreInfo->ToDictionary());
    return dict;
}

std::optional<PurchasableItem> PurchasableItem::FromDictionary(const VariantMap* dict)
{
    if (!Core::Preconditions::NotNull(dict, "dictionary"))
        return std::nullopt;
    PurchasableItem item;
    // "id" stands in when "product_code" is missing or null: {"product_code": null, "id": "gems"}
    // gives the code "gems". A code that is present but not text does not fall back; it leaves
    // ProductCode none and the item is rejected at the end.
    const Variant* code = dict->Find("product_code");
    if (!code || code->IsNull())
        code = dict->Find("id");
    if (code && code->AsString())
        item.ProductCode = *code->AsString();
    item.ProductId = CollectionsUtil::FindString(*dict, "product_id");
    item.Type = CollectionsUtil::FindString(*dict, "type");
    item.Name = CollectionsUtil::FindString(*dict, "name");
    item.Description = CollectionsUtil::FindString(*dict, "description");
    item.DisplayPrice = CollectionsUtil::FindString(*dict, "display_price");
    item.Currency = CollectionsUtil::FindString(*dict, "currency");
    item.GameSkuId = CollectionsUtil::GetInt(*dict, "game_sku_id", 0);
    item.Subscription = CollectionsUtil::GetBool(*dict, "subscription", false);
    // A missing amount is read as "0", and text that does not parse also gives a zero price, so a
    // bad amount does not reject the item.
    item.PriceAmount = Decimal::Parse(CollectionsUtil::GetString(*dict, "price_amount", "0")).value_or(Decimal());
    item.Adjustments = ReadAdjustments(*dict);
    if (const VariantMap* metadata = CollectionsUtil::GetDictionary(*dict, "metadata"))
        item.Metadata = *metadata;
    item.Tags = ReadTextList(*dict, "tags");
    // An exception here does not lose the item. It skips the reads that follow it, while whatever
    // was stored before it stays, so the order of the three reads matters.
    try {
        if (const VariantMap* catalog = CollectionsUtil::GetDictionary(*dict, "catalog_info"))
            item.CatalogInfo = CatalogProduct::FromDictionary(*catalog);
        if (const VariantMap* store = CollectionsUtil::GetDictionary(*dict, "store_info"))
            item.StoreInfo = StoreProduct::FromDictionary(*store);
        item.Period = BillingPeriod::FromDictionary(CollectionsUtil::GetDictionary(*dict, "billing_period"));
    } catch (const std::exception&) {
        // A period that does not read leaves the item without one.
        item.Period.reset();
    }
    // Checked last, once both ids have had their chance to be read. It tests presence, so an empty
    // text passes.
    if (!item.Validate())
        return std::nullopt;
    return item;
}

bool PurchasableItem::operator==(const PurchasableItem& other) const
{
    if (!Period && other.Period)
        return false;
    // Tags and adjustments compare element by element in order, so the same tags in another order
    // make the items differ. Absent tags also differ from an empty list.
    return ProductCode == other.ProductCode && GameSkuId == other.GameSkuId && Name == other.Name &&
           DisplayPrice == other.DisplayPrice && PriceAmount == other.PriceAmount && Currency == other.Currency &&
           ProductId == other.ProductId && Type == other.Type && Subscription == other.Subscription &&
           Tags == other.Tags && Metadata == other.Metadata && Adjustments == other.Adjustments &&
           Period == other.Period;
}

std::string PurchasableItem::ToString() const
{
    return "[ProductCode=" + ProductCode.value_or("") + ", ProductId=" + ProductId.value_or("") +
           ", GameSkuId=" + std::to_string(GameSkuId) + ", Name=" + Name.value_or("") +
           ", Price=" + DisplayPrice.value_or("") + ", Type=" + Type.value_or("") + ", Tags=" + JoinForText(Tags) +
           ", Adjustments=" + JoinForText(Adjustments) +
           ", Metadata=" + (Metadata ? Variant(*Metadata).ToString() : std::string()) + "]";
}

} // namespace Corvane::Payments::IAP
