/*
 * Keeps short-lived values for the ad decision engine in memory and mirrors them as JSON in the
 * player preferences. SharedStorage reads the stored JSON on first use, and Update applies an
 * answer to the map and writes the result back. GetItems builds both the JSON for that write and
 * the copy that goes into the device information. Purge runs before items are handed out or an
 * answer is applied, so expired values take part in neither. The impression details lie under
 * preference keys of their own and do not touch the map.
 */
#include "Packages/CorvaneAds/Requests/ClientStorage.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Host/Services.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"

#include <limits>

namespace Corvane::Ads {

using Core::Variant;
using Core::VariantMap;
using Runtime::DateTime;

namespace {

// Bit 63 alone, which makes every packed expiry a negative number.
constexpr std::int64_t LocalKindBit = std::numeric_limits<std::int64_t>::min();
// The low 62 bits, which hold the ticks; the two bits above them are left for the kind.
constexpr std::int64_t TicksMask = (std::int64_t{1} << 62) - 1;

std::shared_ptr<Platform::PlayerPreferences> Preferences()
{
    return Platform::Find<Platform::PlayerPreferences>();
}

// In an answer "expiration" is a lifetime in seconds, while in the stored JSON the same member is
// a packed date that Load unpacks. A missing or non-numeric lifetime gives the default of 600
// seconds.
Runtime::TimeSpan ExpirationOf(const VariantMap& member)
{
    const Variant* seconds = member.Find(ClientStorageItem::EXPIRATION);
    return seconds && seconds->IsNumber() ? Runtime::TimeSpan::FromSeconds(static_cast<double>(
                                                JsonFields::Integer(member, ClientStorageItem::EXPIRATION)))
                                          : ClientStorage::DefaultExpiration;
}

Variant ValueOf(const VariantMap& member)
{
    const Variant* value = member.Find(ClientStorageItem::VALUE);
    return value ? *value : Variant();
}

// No preferences, a missing key and unreadable text all end as none; only the unreadable text is
// logged.
std::optional<AdImpressionDetails> ReadDetails(std::string_view key)
{
    const auto preferences = Preferences();
    if (!preferences || !preferences->HasKey(key))
        return std::nullopt;
    try {
        return AdImpressionDetails::CreateFromJson(preferences->GetString(key));
    } catch (const std::exception& error) {
        AdLogger::Warning(std::string("ClientStorage: unreadable impression details: ") + error.what());
        return std::nullopt;
    }
}

// Without a preferences service the details are dropped with no log entry.
void WriteDetails(std::string_view key, const AdImpressionDetails& details)
{
    if (const auto preferences = Preferences())
        preferences->SetString(std::string(key), details.ToString());
}

} // namespace

ClientStorage& ClientStorage::SharedStorage()
{
    ClientStorage& storage = RunScoped<ClientStorage>();
    if (!storage._loaded)
        storage.Load();
    // Items can expire between two accesses, so this runs each time and not just after loading.
    storage.Purge();
    return storage;
}

// Ticks of 1000 become bit 63 plus 1000, and UnpackExpiry masks that back to 1000. The kind bit
// only marks the form; the ticks are not converted to local time.
std::int64_t ClientStorage::PackExpiry(DateTime utc)
{
    return LocalKindBit | (utc.Ticks() & TicksMask);
}

DateTime ClientStorage::UnpackExpiry(std::int64_t packed)
{
    return DateTime::FromTicks(packed & TicksMask, Runtime::DateTimeKind::Utc);
}

void ClientStorage::Load()
{
    // Set before reading, so that missing or unreadable preferences are not tried again on the
    // next access.
    _loaded = true;
    const auto preferences = Preferences();
    if (!preferences || !preferences->HasKey(PLAYER_PREFS_CLIENT_STORAGE))
        return;
    try {
        const VariantMap stored = JsonFields::ParseObject(preferences->GetString(PLAYER_PREFS_CLIENT_STORAGE));
        for (const auto& [key, entry] : stored) {
            const VariantMap* member = entry.AsDictionary();
            if (member == nullptr)
                continue;
            const Variant* expiration = member->Find(ClientStorageItem::EXPIRATION);
            // An entry without a whole-number expiry gets a fresh default lifetime, counted from
            // this load.
            const DateTime expiry = expiration && expiration->AsInteger() ? UnpackExpiry(*expiration->AsInteger())
                                                                          : DateTime::UtcNow() + DefaultExpiration;
            _items[key] = {ValueOf(*member), expiry};
        }
    } catch (const std::exception& error) {
        AdLogger::Warning(std::string("ClientStorage: ignored the stored items: ") + error.what());
        // Entries copied before the exception are dropped too, so a half-read store is not used.
        _items.clear();
    }
}

// An item whose expiry equals the current tick still stays. The opt-out key is exempt from both
// tests, so neither age nor a null value removes it.
void ClientStorage::Purge()
{
    const DateTime now = DateTime::UtcNow();
    std::erase_if(_items, [now](const auto& entry) {
        return entry.first != CCPA_IS_PLAYER_OPT_OUT_KEY &&
               (entry.second.value.IsNull() || entry.second.expiryDate.Ticks() < now.Ticks());
    });
}

VariantMap ClientStorage::GetItems(bool includeExpiryDate)
{
    Purge();
    VariantMap items;
    for (const auto& [key, item] : _items) {
        VariantMap entry{{std::string(ClientStorageItem::VALUE), item.value}};
        // The expiry is needed only to restore the items in a later run, so Update asks for it and
        // DeviceInfo does not.
        if (includeExpiryDate)
            entry.Set(std::string(ClientStorageItem::EXPIRATION), PackExpiry(item.expiryDate));
        items.Set(key, std::move(entry));
    }
    return items;
}

void ClientStorage::Update(const VariantMap* response)
{
    if (response == nullptr) {
        AdLogger::Error("ClientStorage Update: ad engine response is null");
        return;
    }
    // Expired counters must go first; otherwise an increment below would continue an old count
    // instead of starting a new one.
    Purge();
    const DateTime now = DateTime::UtcNow();
    // "set" is applied before "incrBy", so a key in both is first replaced and then raised: set to
    // 5 and raised by 2, it ends at 7. A member without a value stores null, which the next Purge
    // removes unless it is the opt-out key.
    if (const Variant* set = response->Find(SET); set && set->AsDictionary())
        for (const auto& [key, value] : *set->AsDictionary())
            if (const VariantMap* member = value.AsDictionary())
                _items[key] = {ValueOf(*member), now + ExpirationOf(*member)};
    if (const Variant* increments = response->Find(INCRBY); increments && increments->AsDictionary())
        for (const auto& [key, value] : *increments->AsDictionary())
            if (const VariantMap* member = value.AsDictionary()) {
                if (_items.contains(key))
                    Increment(key, *member);
                else
                    _items[key] = {ValueOf(*member), now + ExpirationOf(*member)};
            }
    // GetItems purges once more, so null values just set, the opt-out key's aside, do not reach
    // the preferences.
    if (const auto preferences = Preferences())
        preferences->SetString(std::string(PLAYER_PREFS_CLIENT_STORAGE), Core::Json::Serialize(GetItems(true)));
}

// The key must already be present, as Update checks, because the lookup would otherwise create an
// empty item. The lifetime restarts even when the value cannot be raised and stays as it was.
void ClientStorage::Increment(const std::string& key, const VariantMap& member)
{
    ClientStorageItem& item = _items[key];
    item.expiryDate = DateTime::UtcNow() + ExpirationOf(member);
    const Variant* increment = member.Find(ClientStorageItem::VALUE);
    if (!increment || !increment->AsInteger()) {
        AdLogger::Warning(Format("IncrementBy: value is null {0}", item.value.ToString()));
        return;
    }
    const std::int64_t* current = item.value.AsInteger();
    const double* fraction = item.value.AsDouble();
    if (!current && !fraction) {
        AdLogger::Warning(Format("IncrementBy : value not a value int {0}", item.value.ToString()));
        return;
    }
    // A fractional value loses its fraction before the addition: 2.9 raised by 3 gives 5, and the
    // item holds a whole number from then on.
    const auto base = static_cast<std::int32_t>(current ? *current : static_cast<std::int64_t>(*fraction));
    item.value = std::int64_t{base} + *increment->AsInteger();
}

std::optional<AdImpressionDetails> ClientStorage::GetLastFullScreenAdImpressionDetails()
{
    return ReadDetails(PLAYER_PREFS_FULLSCREEN_IMPRESSION_DETAILS);
}

void ClientStorage::SetLastFullScreenAdImpressionDetails(const AdImpressionDetails& details)
{
    WriteDetails(PLAYER_PREFS_FULLSCREEN_IMPRESSION_DETAILS, details);
}

std::optional<AdImpressionDetails> ClientStorage::GetLastBannerAdImpressionDetails()
{
    return ReadDetails(PLAYER_PREFS_BANNER_IMPRESSION_DETAILS);
}

void ClientStorage::SetLastBannerAdImpressionDetails(const AdImpressionDetails& details)
{
    WriteDetails(PLAYER_PREFS_BANNER_IMPRESSION_DETAILS, details);
}

} // namespace Corvane::Ads
