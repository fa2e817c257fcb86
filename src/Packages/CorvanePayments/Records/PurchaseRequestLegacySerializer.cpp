#include "Packages/CorvanePayments/Records/PurchaseRequestLegacySerializer.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvanePayments/Records/IOServiceBase.h"
#include "Packages/CorvanePayments/Records/IPurchaseRequestLegacySerializer.h"
#include "Packages/CorvanePayments/Records/PassthroughData.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;

using Core::Variant;

using Core::VariantList;

using Core::VariantMap;

std::optional<PassthroughDataLoadResult> PurchaseRequestLegacySerializer::Load()
{
    const LoadStringResult text = _storage->LoadString(_key, "");
    if (!text.IsSuccessful())
        return std::nullopt;
    const Variant document = Core::Json::Deserialize(text.SuccessValue().Text);
    const VariantList* list = document.AsList();
    if (!list)
        return std::nullopt;
    PassthroughDataLoadResult result;
    for (const Variant& element : *list) {
        const VariantMap* fields = element.AsDictionary();
        if (!fields)
            continue;
        const auto record = PassthroughData::FromJsonDict(*fields, PassthroughData::LegacyKeySchema);
        if (!record.IsSuccessful() || result.PassthroughDataSet.Contains(record.SuccessValue().PurchaseRequestId))
            continue;
        const std::string requestId = record.SuccessValue().PurchaseRequestId;
        result.PassthroughDataSet.Set(requestId, record.SuccessValue());
        const std::string transactionId = CollectionsUtil::GetString(*fields, "transaction_id");
        if (!transactionId.empty() && !result.AssociatedSet.Contains(requestId))
            result.AssociatedSet.Set(requestId, transactionId);
    }
    return result;
}

} // namespace Corvane::Payments::IAP
