#pragma once

#include "Packages/CorvaneCore/ErrorHandling/ErrorInfo.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvanePayments/Model/Decimal.h"

#include <optional>
#include <string>

namespace Corvane::Payments::IAP {

/// The keys of a store product's dictionary form.
struct StoreProductKeySchema
{
    std::string ProductIdKey;
    std::string NameKey;
    std::string DescriptionKey;
    std::string DisplayPriceKey;
    std::string CurrencyKey;
    std::string PriceAmountKey;
};

/// The store's own description of one product: its title, description and price as the player's store shows them.
class StoreProduct
{
public:
    static const StoreProductKeySchema DefaultKeySchema;

    StoreProduct() = default;
    /// An empty or missing currency is stored as "XXX".
    StoreProduct(std::optional<std::string> productId, std::optional<std::string> name,
                 std::optional<std::string> description, std::optional<std::string> displayPrice,
                 std::optional<std::string> currency, Decimal priceAmount);
    virtual ~StoreProduct() = default;

    std::optional<std::string> ProductId;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> DisplayPrice;
    std::string Currency = "XXX";
    Decimal PriceAmount;

    /// Id, name, description and display price are present; empty texts count as present.
    virtual bool IsValid() const;
    /// One line for each missing field.
    virtual Core::ErrorInfoPtr ValidationErrorInfo() const;
    std::string GetErrorReasonString() const;

    Core::VariantMap ToDictionary(const StoreProductKeySchema& schema = DefaultKeySchema) const;
    static StoreProduct FromDictionary(const Core::VariantMap& dict,
                                       const StoreProductKeySchema& schema = DefaultKeySchema);

    bool operator==(const StoreProduct& other) const;
    std::size_t Hash() const;
    std::string ToString() const;
};

} // namespace Corvane::Payments::IAP
