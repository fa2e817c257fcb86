#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvanePayments/Model/Decimal.h"
#include "Runtime/Enum.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Payments::IAP {

enum class UnitOfTimeTypes { Day, Week, Month, Year };
QUADREL_ENUM(UnitOfTimeTypes, Day, Week, Month, Year)

enum class IntroductoryTypes { Free_Trial };
QUADREL_ENUM(IntroductoryTypes, Free_Trial)

/// The introductory offer of a subscription.
struct IntroductoryPricing
{
    IntroductoryTypes IntroductoryType = IntroductoryTypes::Free_Trial;
    UnitOfTimeTypes UnitOfTime = UnitOfTimeTypes::Day;
    int Duration = 0;
    double Price = 0;

    Core::VariantMap AsDictionary() const;
    /// None for an absent or empty map; throws for a missing or unknown unit or type.
    static std::optional<IntroductoryPricing> FromDictionary(const Core::VariantMap* map);

    bool operator==(const IntroductoryPricing&) const = default;
};

/// How often a subscription bills.
struct BillingPeriod
{
    UnitOfTimeTypes UnitOfTime = UnitOfTimeTypes::Day;
    int Duration = 0;
    std::optional<IntroductoryPricing> IntroPricing;

    Core::VariantMap AsDictionary() const;
    /// None for an absent or empty map; throws for a missing or unknown unit.
    static std::optional<BillingPeriod> FromDictionary(const Core::VariantMap* map);

    bool operator==(const BillingPeriod&) const = default;
};

/// One entry of the catalogue that the maker's backend describes before any store prices are known.
struct CatalogProduct
{
    std::optional<std::string> ProductCode;
    std::optional<std::string> Name;
    Decimal UsdAmount;
    int GameSkuId = 0;
    std::optional<std::string> ProductId;
    std::optional<std::string> Type;
    std::optional<std::string> Category;
    std::optional<std::string> ImageUrl;
    int Priority = 0;
    std::optional<std::vector<std::string>> Tags;
    Core::VariantMap Metadata;
    std::vector<std::pair<std::string, std::int64_t>> Adjustments;
    bool Subscription = false;
    std::optional<BillingPeriod> Period;

    bool IsValid() const { return ProductCode && ProductId; }

    Core::VariantMap AsDictionary() const;
    /// Always a product; the caller tests its validity. Throws for a billing period that does not read.
    static CatalogProduct FromDictionary(const Core::VariantMap& dict);

    std::string ToString() const;
};

/// Reads the "adjustments" object: each value converted to a 64-bit integer, a later equal key replacing an earlier.
std::vector<std::pair<std::string, std::int64_t>> ReadAdjustments(const Core::VariantMap& dict);
/// The members of a list that are texts, or none without a list.
std::optional<std::vector<std::string>> ReadTextList(const Core::VariantMap& dict, std::string_view key);
/// "a, b" of the elements, for text forms.
std::string JoinForText(const std::optional<std::vector<std::string>>& list);
std::string JoinForText(const std::vector<std::pair<std::string, std::int64_t>>& adjustments);

} // namespace Corvane::Payments::IAP
