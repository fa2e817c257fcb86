/*
 * Converts catalogue products, with their billing periods and introductory offers, between variant
 * maps and structs, and prints them as text. CatalogProduct::FromDictionary reads the plain fields
 * with defaults and hands the nested period to BillingPeriod, which hands its offer to
 * IntroductoryPricing. An enum value that cannot be read throws and ends the whole product's
 * conversion, while a missing number or text leaves a default or an absent value. The AsDictionary
 * methods write the same keys that the readers look up.
 */
#include "Packages/CorvanePayments/Catalog/CatalogProduct.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Text/StringUtil.h"
#include "Runtime/Exception.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;

namespace {

// Tries a text as a member name first and then as a number, and takes an integer directly as a
// number. The number has to equal a declared member: for UnitOfTimeTypes both 1 and "1" give Week,
// while 7 is refused. A missing key reaches the throw as well, so there is no default.
template <class E> E ReadEnum(const VariantMap& map, std::string_view key)
{
    const Variant* value = map.Find(key);
    if (value) {
        if (const auto* text = value->AsString()) {
            if (const auto parsed = Runtime::ParseEnum<E>(*text, true))
                return *parsed;
            std::int64_t number = 0;
            if (Core::StringUtil::TryParseInvariant(*text, number))
                for (const E member : Runtime::EnumValues<E>())
                    if (Runtime::ToUnderlying(member) == number)
                        return member;
        } else if (const auto* number = value->AsInteger()) {
            for (const E member : Runtime::EnumValues<E>())
                if (Runtime::ToUnderlying(member) == *number)
                    return member;
        }
    }
    throw Runtime::FormatException("The value of \"" + std::string(key) + "\" names no member of " +
                                   std::string(typeid(E).name()));
}

// Absent text becomes a null variant, so its key still appears in the dictionary.
Variant Text(const std::optional<std::string>& text)
{
    return text ? Variant(*text) : Variant();
}

} // namespace

VariantMap IntroductoryPricing::AsDictionary() const
{
    return VariantMap{{"unit_of_time", Runtime::EnumName(UnitOfTime)},
                      {"duration", Duration},
                      {"type", Runtime::EnumName(IntroductoryType)},
                      {"price", Price}};
}

std::optional<IntroductoryPricing> IntroductoryPricing::FromDictionary(const VariantMap* map)
{
    if (!map || map->empty())
        return std::nullopt;
    IntroductoryPricing pricing;
    pricing.UnitOfTime = ReadEnum<UnitOfTimeTypes>(*map, "unit_of_time");
    pricing.IntroductoryType = ReadEnum<IntroductoryTypes>(*map, "type");
    pricing.Duration = CollectionsUtil::GetInt(*map, "duration", 0);
    pricing.Price = CollectionsUtil::GetDouble(*map, "price", 0);
    return pricing;
}

VariantMap BillingPeriod::AsDictionary() const
{
    VariantMap dict{{"unit_of_time", Runtime::EnumName(UnitOfTime)}, {"duration", Duration}};
    // The key is left out without an offer, and FromDictionary then reads none back.
    if (IntroPricing)
        dict.Set("introductory_pricing", IntroPricing->AsDictionary());
    return dict;
}

std::optional<BillingPeriod> BillingPeriod::FromDictionary(const VariantMap* map)
{
    if (!map || map->empty())
        return std::nullopt;
    BillingPeriod period;
    period.UnitOfTime = ReadEnum<UnitOfTimeTypes>(*map, "unit_of_time");
    period.Duration = CollectionsUtil::GetInt(*map, "duration", 0);
    // An offer that is present but unreadable throws through here too, so the period is lost with
    // it.
    period.IntroPricing =
        IntroductoryPricing::FromDictionary(CollectionsUtil::GetDictionary(*map, "introductory_pricing"));
    return period;
}

std::vector<std::pair<std::string, std::int64_t>> ReadAdjustments(const VariantMap& dict)
{
    std::vector<std::pair<std::string, std::int64_t>> adjustments;
    const VariantMap* map = CollectionsUtil::GetDictionary(dict, "adjustments");
    if (!map)
        return adjustments;
    for (const auto& [key, value] : *map) {
        // The amount is looked up by key so that GetLong does the conversion; value is only
        // touched to count as used.
        const std::int64_t amount = CollectionsUtil::GetLong(*map, key, 0);
        static_cast<void>(value);
        // A replaced amount keeps its place, so the order is that of first appearance.
        const auto existing = std::ranges::find(adjustments, key, &std::pair<std::string, std::int64_t>::first);
        if (existing != adjustments.end())
            existing->second = amount;
        else
            adjustments.emplace_back(key, amount);
    }
    return adjustments;
}

std::optional<std::vector<std::string>> ReadTextList(const VariantMap& dict, std::string_view key)
{
    const VariantList* list = CollectionsUtil::GetList(dict, key);
    if (!list)
        return std::nullopt;
    std::vector<std::string> texts;
    // Elements of other kinds are skipped: ["a", 3, "b"] gives a and b. An empty list gives an
    // empty vector, which stays distinct from none.
    for (const Variant& element : *list)
        if (const auto* text = element.AsString())
            texts.push_back(*text);
    return texts;
}

std::string JoinForText(const std::optional<std::vector<std::string>>& list)
{
    std::string text;
    if (list)
        for (const std::string& element : *list)
            text += (text.empty() ? "" : ", ") + element;
    return text;
}

// Pairs print as key=value, such as "gems=5, coins=10".
std::string JoinForText(const std::vector<std::pair<std::string, std::int64_t>>& adjustments)
{
    std::string text;
    for (const auto& [key, value] : adjustments)
        text += (text.empty() ? "" : ", ") + key + "=" + std::to_string(value);
    return text;
}

VariantMap CatalogProduct::AsDictionary() const
{
    VariantMap dict{{"name", Text(Name)},
                    {"usd_amount", UsdAmount.ToDouble()},
                    {"game_sku_id", GameSkuId},
                    {"product_id", Text(ProductId)},
                    {"type", Text(Type)},
                    {"category", Text(Category)},
                    {"icon_url", Text(ImageUrl)},
                    {"priority", Priority},
                    {"product_code", Text(ProductCode)},
                    {"subscription", Subscription}};
    // Absent tags leave the key out, while an empty list is written as such, so that ReadTextList
    // can restore the difference.
    if (Tags) {
        VariantList tags;
        for (const std::string& tag : *Tags)
            tags.emplace_back(tag);
        dict.Set("tags", std::move(tags));
    }
    dict.Set("metadata", Metadata);
    VariantMap adjustments;
    for (const auto& [key, value] : Adjustments)
        adjustments.Set(key, value);
    dict.Set("adjustments", std::move(adjustments));
    if (Period)
        dict.Set("billing_period", Period->AsDictionary());
    return dict;
}

CatalogProduct CatalogProduct::FromDictionary(const VariantMap& dict)
{
    CatalogProduct product;
    product.Tags = ReadTextList(dict, "tags");
    product.Metadata = CollectionsUtil::GetDictionaryOrDefault(dict, "metadata");
    product.Adjustments = ReadAdjustments(dict);
    const Variant* code = dict.Find("product_code");
    // Only a missing or null product_code falls back to "id". One of another kind, such as a
    // number, blocks the fallback and leaves the code absent, which makes IsValid false.
    if (!code || code->IsNull())
        code = dict.Find("id");
    if (code && code->AsString())
        product.ProductCode = *code->AsString();
    product.Name = CollectionsUtil::FindString(dict, "name");
    product.ProductId = CollectionsUtil::FindString(dict, "product_id");
    product.Type = CollectionsUtil::FindString(dict, "type");
    product.Category = CollectionsUtil::FindString(dict, "category");
    product.ImageUrl = CollectionsUtil::FindString(dict, "icon_url");
    // The amount may come as a fraction, a whole number or text. A whole number is scaled in
    // integers, so 5 becomes 5 * Decimal::Scale without passing through a double. Text that does
    // not parse counts as Decimal(), as does a missing amount.
    if (const Variant* amount = dict.Find("usd_amount")) {
        if (const auto* number = amount->AsDouble())
            product.UsdAmount = Decimal::FromDouble(*number);
        else if (const auto* integer = amount->AsInteger())
            product.UsdAmount = Decimal::FromMicros(*integer * Decimal::Scale);
        else if (const auto* text = amount->AsString())
            product.UsdAmount = Decimal::Parse(*text).value_or(Decimal());
    }
    product.GameSkuId = CollectionsUtil::GetInt(dict, "game_sku_id", 0);
    product.Priority = CollectionsUtil::GetInt(dict, "priority", 0);
    product.Subscription = CollectionsUtil::GetBool(dict, "subscription", false);
    const VariantMap* period = CollectionsUtil::GetDictionary(dict, "billing_period");
    const VariantMap empty;
    // A missing period reads as an empty map and so as none; a period with a bad unit throws, and
    // no product is returned.
    product.Period = BillingPeriod::FromDictionary(period ? period : &empty);
    return product;
}

std::string CatalogProduct::ToString() const
{
    return "[ProductCode=" + ProductCode.value_or("") + ", ProductId=" + ProductId.value_or("") +
           ", GameSkuId=" + std::to_string(GameSkuId) + ", Name=" + Name.value_or("") +
           ", Price=" + UsdAmount.ToString() + ", Type=" + Type.value_or("") + ", Tags=" + JoinForText(Tags) +
           ", Adjustments=" + JoinForText(Adjustments) + ", Metadata=" + Core::Variant(Metadata).ToString() + "]";
}

} // namespace Corvane::Payments::IAP
