#include "Packages/CorvanePayments/Records/PassthroughDataRepository.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvanePayments/Records/IPassthroughDataRepository.h"
#include "Packages/CorvanePayments/Records/IPurchaseRequestLegacySerializer.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Preconditions;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;

PassthroughDataRepository::PassthroughDataRepository(
    std::shared_ptr<IOServiceBase> storage, std::string storageKey,
    std::shared_ptr<IPurchaseRequestLegacySerializer> legacySerializer) :
    _storage(std::move(storage)), _storageKey(std::move(storageKey))
{
    if (auto loaded = LoadDocument()) {
        _records = std::move(loaded->PassthroughDataSet);
        _associations = std::move(loaded->AssociatedSet);
    }
    if (!legacySerializer || !legacySerializer->Exists())
        return;
    const auto legacy = legacySerializer->Load();
    // The old records go only once the merged document is safely stored; otherwise they are merged again next time.
    if (legacy && Merge(*legacy))
        legacySerializer->Delete();
}

std::optional<PassthroughDataLoadResult> PassthroughDataRepository::LoadDocument() const
{
    if (!_storage->Exists(_storageKey, std::string(Extension)))
        return std::nullopt;
    const LoadStringResult text = _storage->LoadString(_storageKey, std::string(Extension));
    if (!text.IsSuccessful())
        return std::nullopt;
    const Variant document = Core::Json::Deserialize(text.SuccessValue().Text);
    const VariantMap* root = document.AsDictionary();
    const VariantMap* records = root ? CollectionsUtil::GetDictionary(*root, "passthroughData") : nullptr;
    if (!records)
        return std::nullopt;
    PassthroughDataLoadResult result;
    for (const auto& [key, value] : *records) {
        const VariantMap* fields = value.AsDictionary();
        if (!fields || result.PassthroughDataSet.Contains(key))
            continue;
        const auto record = PassthroughData::FromJsonDict(*fields);
        if (record.IsSuccessful())
            result.PassthroughDataSet.Set(key, record.SuccessValue());
    }
    if (const VariantMap* associated = CollectionsUtil::GetDictionary(*root, "associated"))
        for (const auto& [key, value] : *associated)
            result.AssociatedSet.Set(key, value.AsString() ? std::optional(*value.AsString()) : std::nullopt);
    return result;
}

int PassthroughDataRepository::Compare(const std::optional<PassthroughData>& a, const std::optional<PassthroughData>& b)
{
    if (!b)
        return -1;
    const bool aProduct = a && !a->ProductId.empty();
    const bool bProduct = !b->ProductId.empty();
    if (!aProduct && bProduct)
        return -1;
    if (aProduct && !bProduct)
        return 1;
    const bool aRequest = a && !a->PurchaseRequestId.empty();
    const bool bRequest = !b->PurchaseRequestId.empty();
    if (!aRequest && bRequest)
        return -1;
    if (aRequest && !bRequest)
        return 1;
    const bool aItem = a && a->Item;
    const bool bItem = b->Item.has_value();
    if (aItem && !bItem)
        return 1;
    if (!aItem && bItem)
        return -1;
    return 0;
}

bool PassthroughDataRepository::Merge(const PassthroughDataLoadResult& legacy)
{
    for (const auto& [key, record] : legacy.PassthroughDataSet) {
        const PassthroughData* stored = _records.Find(key);
        if (!stored || Compare(record, *stored) > 0)
            _records.Set(key, record);
    }
    for (const auto& [requestId, transactionId] : legacy.AssociatedSet)
        if (transactionId && _records.Contains(requestId))
            AssociateWithoutSaving(requestId, *transactionId);
    return Save();
}

bool PassthroughDataRepository::Save()
{
    VariantMap records;
    for (const auto& [key, record] : _records)
        records.Set(key, record.ToJsonDictionary());
    VariantMap associated;
    for (const auto& [key, transactionId] : _associations)
        associated.Set(key, transactionId ? Variant(*transactionId) : Variant());
    const VariantMap document{{"passthroughData", std::move(records)}, {"associated", std::move(associated)}};
    return _storage->SaveString(_storageKey, Core::Json::Serialize(document), std::string(Extension));
}

bool PassthroughDataRepository::Add(const PassthroughData& data)
{
    _records.Set(data.PurchaseRequestId, data);
    return Save();
}

bool PassthroughDataRepository::Remove(const std::string& purchaseRequestId)
{
    if (!Preconditions::NotNullOrEmpty(purchaseRequestId, "purchaseRequestId") ||
        !Preconditions::True(_records.Contains(purchaseRequestId), "No record for request {0}", purchaseRequestId))
        return false;
    _records.Remove(purchaseRequestId);
    _associations.Remove(purchaseRequestId);
    return Save();
}

bool PassthroughDataRepository::Remove(const std::vector<PassthroughData>& records,
                                       const std::function<void(const PassthroughData&)>& onRemove)
{
    bool removed = false;
    for (const PassthroughData& record : records) {
        const PassthroughData* stored = _records.Find(record.PurchaseRequestId);
        if (!stored)
            continue;
        try {
            if (onRemove)
                onRemove(*stored);
        } catch (const std::exception&) {
            // The caller's notice of a removal does not stop it.
        }
        _records.Remove(record.PurchaseRequestId);
        _associations.Remove(record.PurchaseRequestId);
        removed = true;
    }
    return removed && Save();
}

void PassthroughDataRepository::AssociateWithoutSaving(const std::string& purchaseRequestId,
                                                       const std::string& transactionId)
{
    for (auto entry = _associations.begin(); entry != _associations.end(); ++entry)
        if (entry->second == transactionId) {
            _associations.erase(entry);
            break;
        }
    _associations.Set(purchaseRequestId, transactionId);
}

bool PassthroughDataRepository::Associate(const std::string& purchaseRequestId, const std::string& transactionId)
{
    if (!Preconditions::True(_records.Contains(purchaseRequestId), "No record for request {0}", purchaseRequestId))
        return false;
    AssociateWithoutSaving(purchaseRequestId, transactionId);
    return Save();
}

std::optional<PassthroughData>
PassthroughDataRepository::FindByPurchaseRequestId(const std::string& purchaseRequestId) const
{
    if (purchaseRequestId.empty())
        return std::nullopt;
    const PassthroughData* record = _records.Find(purchaseRequestId);
    return record ? std::optional(*record) : std::nullopt;
}

std::optional<PassthroughData> PassthroughDataRepository::FindByTransactionId(const std::string& transactionId) const
{
    if (transactionId.empty())
        return std::nullopt;
    for (const auto& [requestId, bound] : _associations)
        if (bound == transactionId)
            if (const PassthroughData* record = _records.Find(requestId))
                return *record;
    return std::nullopt;
}

std::optional<PassthroughData> PassthroughDataRepository::Select(const PassthroughDataMatcher& matcher) const
{
    for (const auto& [requestId, record] : _records)
        if (matcher(record, _associations.ValueOr(requestId, std::nullopt)))
            return record;
    return std::nullopt;
}

std::vector<PassthroughData> PassthroughDataRepository::SelectMany(const PassthroughDataMatcher& matcher) const
{
    std::vector<PassthroughData> matching;
    for (const auto& [requestId, record] : _records)
        if (matcher(record, _associations.ValueOr(requestId, std::nullopt)))
            matching.push_back(record);
    return matching;
}

} // namespace Corvane::Payments::IAP
