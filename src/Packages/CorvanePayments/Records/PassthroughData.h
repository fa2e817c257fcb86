#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvanePayments/Model/PurchaseRequest.h"

#include <optional>
#include <string>

namespace Corvane::Payments::IAP {

/// The keys of a record's JSON form.
struct PassthroughDataKeySchema
{
    std::string PurchaseRequestIdKey;
    std::string ProductIdKey;
    std::string StartTimeKey;
    std::string MetadataKey;
    std::string PurchasableItemKey;
};

/// The record of one purchase handed to the store: which request, which product, when, the caller's metadata and
/// the item. A store reply is matched to its record to find the request it answers.
struct PassthroughData
{
    /// The form of the start time in the stored record, read back as the same UTC time.
    static constexpr std::string_view Iso8601DateFormat = "o";
    static const PassthroughDataKeySchema DefaultKeySchema;
    static const PassthroughDataKeySchema LegacyKeySchema;

    PassthroughData() = default;
    /// A missing item is logged as a failed check; the record is built anyway.
    PassthroughData(std::string purchaseRequestId, std::string productId, Runtime::DateTime startTime,
                    Core::VariantMap metadata, std::optional<PurchasableItem> item);

    std::string PurchaseRequestId;
    std::string ProductId;
    Runtime::DateTime StartTime;
    Core::VariantMap Metadata;
    std::optional<PurchasableItem> Item;

    /// Whole milliseconds since the start, clamped to the 32-bit range.
    int MillisecondsSinceStartTime() const;
    PurchaseRequestInfo ToPurchaseRequestInfo() const;

    Core::VariantMap ToJsonDictionary(const PassthroughDataKeySchema& schema = DefaultKeySchema) const;
    static Core::Result<PassthroughData, Core::ErrorCode>
    FromJsonDict(const Core::VariantMap& dict, const PassthroughDataKeySchema& schema = DefaultKeySchema);

    bool operator==(const PassthroughData& other) const
    {
        return PurchaseRequestId == other.PurchaseRequestId && ProductId == other.ProductId;
    }
    std::string ToString() const;
};

} // namespace Corvane::Payments::IAP
