/*
 * Holds a store's description of a product, checks it for completeness and converts it to and from
 * dictionaries whose key names come from a schema. Reading does not reject incomplete data:
 * FromDictionary returns a product anyway, and the caller uses IsValid to judge it and the two
 * error methods to explain it. Equality and hashing cover the same six fields.
 */
#include "Packages/CorvanePayments/Model/StoreProduct.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantMap;

namespace {

Variant OptionalText(const std::optional<std::string>& text)
{
    return text ? Variant(*text) : Variant();
}

// None hashes to 0. The std::hash result is cut to 32 bits and may differ between library
// implementations, so it is unsuitable for stored data.
std::uint32_t TextHash(const std::optional<std::string>& text)
{
    return text ? static_cast<std::uint32_t>(std::hash<std::string>{}(*text)) : 0u;
}

} // namespace

// The names bind by position, so their order must match the schema's fields.
const StoreProductKeySchema StoreProduct::DefaultKeySchema{"productId",    "name",     "description",
                                                           "displayPrice", "currency", "priceAmount"};

// A missing or empty currency becomes "XXX", so Currency has text after construction. The other
// texts keep none as given, which lets IsValid detect them.
StoreProduct::StoreProduct(std::optional<std::string> productId, std::optional<std::string> name,
                           std::optional<std::string> description, std::optional<std::string> displayPrice,
                           std::optional<std::string> currency, Decimal priceAmount) :
    ProductId(std::move(productId)), Name(std::move(name)), Description(std::move(description)),
    DisplayPrice(std::move(displayPrice)), Currency(currency && !currency->empty() ? *currency : "XXX"),
    PriceAmount(priceAmount)
{}

bool StoreProduct::IsValid() const
{
    // Tests presence, not content: an empty name passes. Currency and price are not considered.
    return ProductId && Name && Description && DisplayPrice;
}

Core::ErrorInfoPtr StoreProduct::ValidationErrorInfo() const
{
    std::string message;
    // Adds a line for each missing field, with the break placed before every line but the first. A
    // missing name and description give "Name was null.", a line break, then "Description was
    // null."
    const auto add = [&](bool present, std::string_view line) {
        if (present)
            return;
        if (!message.empty())
            message += "\n";
        message += line;
    };
    add(ProductId.has_value(), "Product Id was null.");
    add(Name.has_value(), "Name was null.");
    add(Description.has_value(), "Description was null.");
    add(DisplayPrice.has_value(), "DisplayPrice was null.");
    // An error object is returned even when nothing is missing, then with an empty message. A
    // non-null result is therefore no sign of failure; ask IsValid first.
    return std::make_shared<const Core::ErrorInfo<>>(Core::ErrorCode(), message);
}

std::string StoreProduct::GetErrorReasonString() const
{
    std::string reason;
    if (!ProductId)
        reason += "ProductId is invalid. ";
    if (!Name)
        reason += "Name is invalid. ";
    if (!Description)
        reason += "Description is invalid. ";
    if (!DisplayPrice)
        reason += "DisplayPrice is invalid.";
    return reason;
}

VariantMap StoreProduct::ToDictionary(const StoreProductKeySchema& schema) const
{
    VariantMap dict;
    // Absent texts are stored as null under their key rather than left out.
    dict.Set(schema.ProductIdKey, OptionalText(ProductId));
    dict.Set(schema.NameKey, OptionalText(Name));
    dict.Set(schema.DescriptionKey, OptionalText(Description));
    dict.Set(schema.DisplayPriceKey, OptionalText(DisplayPrice));
    dict.Set(schema.CurrencyKey, Currency);
    dict.Set(schema.PriceAmountKey, PriceAmount.ToDouble());
    return dict;
}

StoreProduct StoreProduct::FromDictionary(const VariantMap& dict, const StoreProductKeySchema& schema)
{
    // Remains zero when the key is absent, the value is of another type or its text does not
    // parse.
    Decimal price;
    if (const Variant* amount = dict.Find(schema.PriceAmountKey)) {
        if (const auto* number = amount->AsDouble())
            price = Decimal::FromDouble(*number);
        else if (const auto* integer = amount->AsInteger())
            price = Decimal::FromMicros(*integer * Decimal::Scale);
        else if (const auto* text = amount->AsString())
            price = Decimal::Parse(*text).value_or(Decimal());
    }
    // The constructor supplies "XXX" if the dictionary has no currency.
    return StoreProduct(CollectionsUtil::FindString(dict, schema.ProductIdKey),
                        CollectionsUtil::FindString(dict, schema.NameKey),
                        CollectionsUtil::FindString(dict, schema.DescriptionKey),
                        CollectionsUtil::FindString(dict, schema.DisplayPriceKey),
                        CollectionsUtil::FindString(dict, schema.CurrencyKey), price);
}

bool StoreProduct::operator==(const StoreProduct& other) const
{
    return ProductId == other.ProductId && Name == other.Name && Description == other.Description &&
           DisplayPrice == other.DisplayPrice && Currency == other.Currency && PriceAmount == other.PriceAmount;
}

std::size_t StoreProduct::Hash() const
{
    // Multiplying before mixing in each field makes the order count, so swapping name and
    // description normally changes the hash. Unsigned arithmetic wraps at 32 bits, which makes the
    // overflow well defined.
    std::uint32_t hash = 2166136261u;
    for (const std::uint32_t field :
         {TextHash(ProductId), TextHash(Name), TextHash(Description), TextHash(DisplayPrice), TextHash(Currency),
          static_cast<std::uint32_t>(std::hash<std::int64_t>{}(PriceAmount.Micros()))})
        hash = (hash * 16777619u) ^ field;
    return hash;
}

std::string StoreProduct::ToString() const
{
    return "[ ProductId=" + ProductId.value_or("") + ", Name=" + Name.value_or("") +
           ", Description=" + Description.value_or("") + ", DisplayPrice=" + DisplayPrice.value_or("") +
           ", Currency=" + Currency + ", PriceAmount=" + PriceAmount.ToString();
}

} // namespace Corvane::Payments::IAP
