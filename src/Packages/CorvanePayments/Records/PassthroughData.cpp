#include "Packages/CorvanePayments/Records/PassthroughData.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Runtime/Exception.h"

#include <limits>

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantMap;

const PassthroughDataKeySchema PassthroughData::DefaultKeySchema{"request_id", "product_id", "start_time", "metadata",
                                                                 "item"};
const PassthroughDataKeySchema PassthroughData::LegacyKeySchema{"request_id", "product_id", "start_time_8601",
                                                                "metadata", "purchasable_item"};

PassthroughData::PassthroughData(std::string purchaseRequestId, std::string productId, Runtime::DateTime startTime,
                                 VariantMap metadata, std::optional<PurchasableItem> item) :
    PurchaseRequestId(std::move(purchaseRequestId)), ProductId(std::move(productId)), StartTime(startTime),
    Metadata(std::move(metadata)), Item(std::move(item))
{
    static_cast<void>(Core::Preconditions::True(
        Item.has_value(), "PurchasableItem is null when constructing PassthroughData. ProductId={0}", ProductId));
}

int PassthroughData::MillisecondsSinceStartTime() const
{
    const std::int64_t milliseconds = (Runtime::DateTime::UtcNow() - StartTime).Ticks() / 10'000;
    return static_cast<int>(
        std::clamp<std::int64_t>(milliseconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

PurchaseRequestInfo PassthroughData::ToPurchaseRequestInfo() const
{
    return PurchaseRequestInfo(PurchaseRequestId, Metadata, Item);
}

VariantMap PassthroughData::ToJsonDictionary(const PassthroughDataKeySchema& schema) const
{
    VariantMap dict;
    dict.Set(schema.PurchaseRequestIdKey, PurchaseRequestId);
    dict.Set(schema.ProductIdKey, ProductId);
    dict.Set(schema.StartTimeKey,
             StartTime.ToUniversalTime().WithKind(Runtime::DateTimeKind::Utc).ToString(Iso8601DateFormat));
    dict.Set(schema.MetadataKey, Metadata);
    dict.Set(schema.PurchasableItemKey, Item ? Item->ToDictionary() : VariantMap());
    return dict;
}

Core::Result<PassthroughData, Core::ErrorCode> PassthroughData::FromJsonDict(const VariantMap& dict,
                                                                             const PassthroughDataKeySchema& schema)
{
    using ReadResult = Core::Result<PassthroughData, Core::ErrorCode>;
    try {
        const Variant* requestId = dict.Find(schema.PurchaseRequestIdKey);
        const Variant* productId = dict.Find(schema.ProductIdKey);
        const Variant* startTime = dict.Find(schema.StartTimeKey);
        const Variant* metadata = dict.Find(schema.MetadataKey);
        if (!requestId || !requestId->AsString() || !productId || !productId->AsString() || !startTime ||
            !startTime->AsString() || !metadata || !metadata->AsDictionary())
            throw Runtime::FormatException("A record lacks its request id, product id, start time or metadata");
        const auto parsed = Runtime::DateTime::TryParse(*startTime->AsString());
        const Runtime::DateTime start =
            parsed ? parsed->WithKind(Runtime::DateTimeKind::Utc) : Runtime::DateTime::UtcNow();
        const VariantMap* itemFields = CollectionsUtil::GetDictionary(dict, schema.PurchasableItemKey);
        const VariantMap none;
        return ReadResult::Success(PassthroughData(*requestId->AsString(), *productId->AsString(), start,
                                                   *metadata->AsDictionary(),
                                                   PurchasableItem::FromDictionary(itemFields ? itemFields : &none)));
    } catch (...) {
        return ReadResult::Error(
            {}, "PassthroughData JSON parsing. Unable to create an object from json. json=" + Variant(dict).ToString(),
            nullptr, std::current_exception());
    }
}

std::string PassthroughData::ToString() const
{
    return "PurchaseRequestId: " + PurchaseRequestId + ", ProductId: " + ProductId +
           ", StartTime: " + StartTime.ToString("o") + ", Metadata: " + Variant(Metadata).ToString() +
           ", PurchasableItem: " + (Item ? Item->ToString() : std::string());
}

} // namespace Corvane::Payments::IAP
