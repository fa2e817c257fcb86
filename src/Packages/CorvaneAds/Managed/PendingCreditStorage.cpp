/*
 * Keeps the unprocessed credits in a map by reward claim and mirrors that map to one JSON record
 * in the player preferences. Construction merges the native side's pending credits with the stored
 * record, and from then on every save or removal rewrites the whole record at once. The two
 * sources use different key names, so each has its own reading code. The constructor of
 * `IncentivizedCreditQueue` is here as well; it ties each queue to the shared storage and reads
 * its retry settings.
 */
#include "Packages/CorvaneAds/Managed/PendingCreditStorage.h"

#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Managed/CompleteActivityRequest.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/IncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Host/Services.h"
#include "Platform/Storage/PlayerPreferences.h"

namespace Corvane::Ads::Managed {

namespace {

// Gives none both for a missing key and for a value that is not text, so a malformed record cannot
// supply a wrong type.
std::optional<std::string> TextOf(const Core::VariantMap& map, std::string_view key)
{
    const Core::Variant* value = map.Find(key);
    if (const std::string* text = value ? value->AsString() : nullptr)
        return *text;
    return std::nullopt;
}

// Accepts whole and floating numbers. A fraction is cut towards zero, so 3.9 gives 3, while
// 2147483648 is one past the upper bound and gives 0, as do text and a missing key.
std::int32_t NumberOf(const Core::VariantMap& map, std::string_view key)
{
    const Core::Variant* value = map.Find(key);
    // A stored or native record may hold any number; one outside 32 bits counts as none.
    if (const std::int64_t* number = value ? value->AsInteger() : nullptr)
        return *number >= INT32_MIN && *number <= INT32_MAX ? static_cast<std::int32_t>(*number) : 0;
    // A NaN fails both comparisons and so gives 0 instead of reaching the cast.
    if (const double* number = value ? value->AsDouble() : nullptr)
        return *number >= INT32_MIN && *number <= INT32_MAX ? static_cast<std::int32_t>(*number) : 0;
    return 0;
}

// May be null when the host offers no preferences; both users test for that.
std::shared_ptr<Platform::PlayerPreferences> Preferences()
{
    return Platform::Find<Platform::PlayerPreferences>();
}

} // namespace

PendingCreditStorage& PendingCreditStorage::SharedStorage()
{
    return Runtime::RunScoped<PendingCreditStorage>();
}

// Returned by reference so that the source can be replaced. The replacement must be in place
// before the storage is first used, because the source is read during construction.
std::function<std::optional<std::string>()>& PendingCreditStorage::NativePendingCredits()
{
    static std::function<std::optional<std::string>()> source = &UniZuvaNativeInterface::GetNativePendingCredits;
    return source;
}

PendingCreditStorage::PendingCreditStorage()
{
    ReadCredits();
}

void PendingCreditStorage::SaveCredit(const std::shared_ptr<UniZuvaCredit>& credit)
{
    // The reward claim is the map key, so a credit without one is refused before the dereference
    // below.
    if (!credit || credit->RewardClaim.value_or("").empty()) {
        AdLogger::Error("PendingCreditStorage SaveCredit: trying to add invalid credit to storage");
        return;
    }
    // A credit with a known claim replaces the earlier one, so saving again updates the stored
    // entry, its notification count included.
    _credits[*credit->RewardClaim] = credit;
    Save();
}

void PendingCreditStorage::RemoveCredit(const std::shared_ptr<UniZuvaCredit>& credit)
{
    if (!credit || credit->RewardClaim.value_or("").empty()) {
        AdLogger::Error("PendingCreditStorage RemoveCredit: trying to remove invalid credit from storage");
        return;
    }
    // Erased by claim, not by object, so a different credit object with the same claim removes the
    // entry too. An unknown claim erases nothing, yet the record is still written.
    _credits.erase(*credit->RewardClaim);
    Save();
}

// Writes the whole map, not a change to it; with no credits left the record holds an empty list.
// Without preferences the credits stay in memory only.
void PendingCreditStorage::Save() const
{
    const auto preferences = Preferences();
    if (!preferences)
        return;
    Core::VariantList list;
    // Missing texts are written as empty strings, so after a restart they read back as present but
    // empty. The key names must match those in `ReadCredits`.
    for (const auto& [claim, credit] : _credits)
        list.push_back(Core::VariantMap{{"impressionId", credit->ImpressionId.value_or("")},
                                        {"providerPayload", credit->ProviderPayload.value_or("")},
                                        {"providerPayloadSignature", credit->ProviderPayloadSignature.value_or("")},
                                        {"rewardClaim", credit->RewardClaim.value_or("")},
                                        {"rewardClaimSignature", credit->RewardClaimSignature.value_or("")},
                                        {"slotName", credit->SlotName.value_or("")},
                                        {"surfaceName", credit->SurfaceName.value_or("")},
                                        {"lineItemId", credit->LineItemId},
                                        {"creativeId", credit->CreativeId},
                                        {"notificationCount", credit->NotificationCount}});
    preferences->SetString(PreferenceKey, Core::Json::Serialize(Core::VariantMap{{"pendingCredits", list}}));
    // An earned credit must outlive a process that is killed before it quits, so it goes to the disk at once.
    try {
        preferences->Save();
    } catch (const std::exception& error) {
        // A failed write is only logged: the credit stays in the map and goes out with the next
        // successful save.
        AdLogger::Warning(std::string(LOG_TAG) + ": the pending credits could not be written: " + error.what());
    }
}

// Native credits are read first and stored ones laid over them. If both sides hold claim "c1", the
// stored entry wins and keeps the notification count already reached.
void PendingCreditStorage::ReadCredits()
{
    _credits = ReadCreditsFromNativeLocation();
    const bool hadNative = !_credits.empty();
    if (const auto preferences = Preferences()) {
        const Core::Variant stored = Core::Json::Deserialize(preferences->GetString(PreferenceKey));
        const Core::VariantMap* record = stored.AsDictionary();
        const Core::Variant* list = record ? record->Find("pendingCredits") : nullptr;
        // The loop runs over a copy of the list, or over an empty one when the record is missing
        // or has another shape.
        for (const Core::Variant& entry : list && list->AsList() ? *list->AsList() : Core::VariantList()) {
            const Core::VariantMap* fields = entry.AsDictionary();
            if (!fields)
                continue;
            auto credit = std::make_shared<UniZuvaCredit>();
            credit->ImpressionId = TextOf(*fields, "impressionId");
            credit->ProviderPayload = TextOf(*fields, "providerPayload");
            credit->ProviderPayloadSignature = TextOf(*fields, "providerPayloadSignature");
            credit->RewardClaim = TextOf(*fields, "rewardClaim");
            credit->RewardClaimSignature = TextOf(*fields, "rewardClaimSignature");
            credit->SlotName = TextOf(*fields, "slotName");
            credit->SurfaceName = TextOf(*fields, "surfaceName");
            credit->LineItemId = NumberOf(*fields, "lineItemId");
            credit->CreativeId = NumberOf(*fields, "creativeId");
            credit->NotificationCount = NumberOf(*fields, "notificationCount");
            // Checked before the claim is used as the key; entries that fail are left out of the
            // map.
            if (credit->IsValid())
                _credits[*credit->RewardClaim] = credit;
        }
    }
    // Brings the native credits into the preferences at once. With none there is nothing new to
    // store, so the write is spared.
    if (hadNative)
        Save();
}

// The native record is an object of objects. Its member names are ignored and the credits are
// keyed by their own claims, so of two members with the same claim the later one stays.
std::map<std::string, std::shared_ptr<UniZuvaCredit>> PendingCreditStorage::ReadCreditsFromNativeLocation() const
{
    std::map<std::string, std::shared_ptr<UniZuvaCredit>> credits;
    const auto& source = NativePendingCredits();
    // An unset source counts as having no credits, just like a source that gives no text.
    const std::optional<std::string> text = source ? source() : std::nullopt;
    const Core::Variant parsed = Core::Json::Deserialize(text.value_or(""));
    if (const Core::VariantMap* members = parsed.AsDictionary())
        for (const auto& [name, value] : *members)
            if (auto credit = FromDictionary(value.AsDictionary()))
                credits[*credit->RewardClaim] = std::move(credit);
    return credits;
}

// The native record has its own key names: "name" becomes the slot name and the "w2e" keys carry
// the claim, the payload and their signatures.
std::shared_ptr<UniZuvaCredit> PendingCreditStorage::FromDictionary(const Core::VariantMap* map)
{
    if (!map)
        return nullptr;
    auto credit = std::make_shared<UniZuvaCredit>();
    credit->SlotName = TextOf(*map, "name");
    credit->RewardClaim = TextOf(*map, "w2eRewardClaim");
    credit->RewardClaimSignature = TextOf(*map, "w2eRewardClaimSignature");
    credit->ProviderPayload = TextOf(*map, "w2eProviderPayload");
    credit->ProviderPayloadSignature = TextOf(*map, "w2eProviderPayloadSignature");
    // Callers use the claim as a map key without a further test, so a credit must not leave here
    // without one.
    if (credit->RewardClaim.value_or("").empty())
        return nullptr;
    credit->ImpressionId = TextOf(*map, "impressionId");
    credit->SurfaceName = TextOf(*map, "surfaceName");
    credit->LineItemId = NumberOf(*map, "lineItemId");
    credit->CreativeId = NumberOf(*map, "creativeId");
    credit->NotificationCount = NumberOf(*map, "notificationCount");
    return credit;
}

IncentivizedCreditQueue::IncentivizedCreditQueue(std::shared_ptr<const InitializationConfiguration> config,
                                                 std::shared_ptr<IReportService> reportService,
                                                 AdEngineEndpoint endpoint) :
    _reportService(std::move(reportService)), _endpoint(std::move(endpoint)),
    _pendingCreditStorage(PendingCreditStorage::SharedStorage())
{
    // A missing configuration keeps the defaults: with 0 and 0 every credit would be dropped unannounced and the
    // timer would spin without a wait.
    if (config) {
        // The default is passed along as well, so a configuration that lacks this key behaves like
        // a missing configuration.
        _incentivizedCreditRetryInterval =
            config->GetConfig(INC_CREDIT_RETRY_INTERVAL, std::int32_t{DefaultRetryInterval});
        _incentivizedCreditRetryLimit = config->GetConfig(INC_CREDIT_RETRY_LIMIT, std::int32_t{DEFAULT_RETRY_LIMIT});
    }
}

} // namespace Corvane::Ads::Managed
