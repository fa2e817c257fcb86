/*
 * Creates purchase requests, tells when they have expired and writes them and their event records
 * as text. Both request constructors end in the same initialization, which gives each request a
 * new id and a UTC start time; equality and expiry rest on those two values.
 */
#include "Packages/CorvanePayments/Model/PurchaseRequest.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Platform/Crypto/Crypto.h"

namespace Corvane::Payments::IAP {

PurchaseRequest::PurchaseRequest(std::string productId, std::optional<Core::VariantMap> metadata) :
    RequestId(Platform::NewGuid()), ProductId(std::move(productId)),
    ReadOnlyMetadata(metadata.value_or(Core::VariantMap())), StartTime(Runtime::DateTime::UtcNow())
{}

// Delegates for the id and start time, and a missing product id becomes empty text. The item is
// assigned in the body because a delegating constructor cannot initialize members as well.
PurchaseRequest::PurchaseRequest(const PurchasableItem& item, std::optional<Core::VariantMap> metadata) :
    PurchaseRequest(item.ProductId.value_or(""), std::move(metadata))
{
    Item = item;
}

bool PurchaseRequest::HasExpired() const
{
    // Exactly at the limit the request is still valid: with 30 days, one started on 1 March at
    // 12:00 UTC expires just after 12:00 UTC on 31 March.
    return Runtime::DateTime::UtcNow() - StartTime > Expires;
}

std::string PurchaseRequest::ToString() const
{
    return "[RequestId=" + RequestId + ", PurchasableItem=" + (Item ? Item->ToString() : std::string()) +
           ", ProductId=" + ProductId + ", StartTime=" + StartTime.ToString("o") +
           ", Metadata=" + Core::Variant(ReadOnlyMetadata).ToString() + ", Expires=" + std::to_string(Expires.Days()) +
           ".00:00:00, ProductUrl=" + ProductUrl.value_or("") + "]";
}

PurchaseRequestInfo::PurchaseRequestInfo(std::string requestId, Core::VariantMap metadata,
                                         std::optional<PurchasableItem> item) :
    RequestId(std::move(requestId)), Metadata(std::move(metadata)), Item(std::move(item))
{
    // Reads the members, since the parameters have already been moved from. The result is
    // discarded on purpose, so construction continues without an item.
    static_cast<void>(Core::Preconditions::True(Item.has_value(),
                                                "PurchasableItem is null when constructing PurchaseRequestInfo. "
                                                "RequestId={0}",
                                                RequestId));
}

std::string PurchaseRequestInfo::ToString() const
{
    return "RequestId: " + RequestId + ", Metadata: " + Core::Variant(Metadata).ToString() +
           ", PurchasableItem: " + (Item ? Item->ToString() : std::string());
}

} // namespace Corvane::Payments::IAP
