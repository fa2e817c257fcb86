#pragma once

#include "Packages/CorvanePayments/Model/PurchasableItem.h"
#include "Runtime/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Payments::IAP {

/// One purchase attempt of the game: a new request id, the product, the caller's metadata and when it began.
/// Shared, because the purchase flow fills in the item and the links on the way.
class PurchaseRequest
{
public:
    static constexpr int RequestExpirationInDays = 30;

    PurchaseRequest(std::string productId, std::optional<Core::VariantMap> metadata = std::nullopt);
    PurchaseRequest(const PurchasableItem& item, std::optional<Core::VariantMap> metadata = std::nullopt);

    std::string RequestId;
    std::optional<std::string> TransactionId;
    std::optional<PurchasableItem> Item;
    std::string ProductId;
    std::optional<std::string> ProductUrl;
    std::optional<std::string> MicrosoftCollectionsToken;
    Core::VariantMap ReadOnlyMetadata;
    Runtime::DateTime StartTime;
    Runtime::TimeSpan Expires = Runtime::TimeSpan::FromDays(RequestExpirationInDays);

    bool IsProcessing() const { return !TransactionId; }
    bool HasExpired() const;

    bool operator==(const PurchaseRequest& other) const { return RequestId == other.RequestId; }
    std::string ToString() const;
};

/// The request behind a purchase event.
struct PurchaseRequestInfo
{
    /// A missing item is logged as a failed check; the record is built anyway.
    PurchaseRequestInfo(std::string requestId, Core::VariantMap metadata, std::optional<PurchasableItem> item);

    std::string RequestId;
    Core::VariantMap Metadata;
    std::optional<PurchasableItem> Item;

    std::string ToString() const;
};

} // namespace Corvane::Payments::IAP
