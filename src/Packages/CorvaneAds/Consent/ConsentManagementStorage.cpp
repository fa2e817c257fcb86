/*
 * Keeps three values in the preferences store: the player ID, the last update as Unix milliseconds
 * in text form, and a flag held as an integer. Flush is the guarded way to write the first two
 * together, comparing what is stored with what is offered before it replaces anything. Clear
 * removes all three keys.
 */
#include "Packages/CorvaneAds/Consent/ConsentManagementStorage.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <charconv>
#include <string_view>

namespace Corvane::Ads {
ConsentManagementStorage::ConsentManagementStorage(std::shared_ptr<Core::PreferencesBase> preferences) :
    _preferences(std::move(preferences))
{}

std::optional<std::string> ConsentManagementStorage::PlayerId() const
{
    if (!_preferences->HasKey(PlayerIdKey))
        return std::nullopt;
    return _preferences->GetString(PlayerIdKey, "");
}

void ConsentManagementStorage::SetPlayerId(const std::string& playerId)
{
    _preferences->SetString(PlayerIdKey, playerId);
}

std::optional<Runtime::DateTime> ConsentManagementStorage::LastUpdated() const
{
    const std::string text = _preferences->GetString(LastUpdatedKey, "");
    if (Runtime::IsBlank(text)) {
        AdLogger::Info("ConsentManagementStorage: There is no value available for LastUpdated");
        return std::nullopt;
    }
    std::int64_t milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    // The whole text has to be a number. For "12ab" the parse stops after 12 without an error, and
    // only the end check rejects it.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return Runtime::DateTime::FromUnixMilliseconds(milliseconds);
}

void ConsentManagementStorage::SetLastUpdated(const std::optional<Runtime::DateTime>& lastUpdated)
{
    if (!lastUpdated) {
        AdLogger::Info("ConsentManagementStorage: Cannot set LastUpdated because it is null");
        return;
    }
    _preferences->SetString(LastUpdatedKey, std::to_string(lastUpdated->ToUnixMilliseconds()));
}

bool ConsentManagementStorage::HasCalledSetUserConsentFalse() const
{
    return _preferences->GetInt(HasCalledSetUserConsentFalseKey, 0) != 0;
}

void ConsentManagementStorage::SetHasCalledSetUserConsentFalse(bool value)
{
    // Passing false leaves a stored 1 in place; in this class only Clear removes it.
    if (value)
        _preferences->SetInt(HasCalledSetUserConsentFalseKey, 1);
}

void ConsentManagementStorage::Flush(const std::optional<std::string>& playerId,
                                     const std::optional<Runtime::DateTime>& lastUpdated)
{
    if (IsBlank(playerId) || !lastUpdated) {
        AdLogger::Info("ConsentManagementStorage: Not flushing PlayerId and LastUpdated as values are either null or "
                       "whitespaces");
        return;
    }
    // The time comparison counts only for the same player. With 2000 stored, an offered 2000 or
    // 1999 is skipped and 2001 is written; a different player replaces the stored pair even with
    // an older time.
    if (PlayerId() == playerId) {
        if (const std::optional<Runtime::DateTime> stored = LastUpdated(); stored && !(*stored < *lastUpdated)) {
            AdLogger::Info("ConsentManagementStorage: Not flushing PlayerId and LastUpdated as values are already "
                           "up-to-date");
            return;
        }
    }
    SetPlayerId(*playerId);
    SetLastUpdated(lastUpdated);
    AdLogger::Info("ConsentManagementStorage: Flushed PlayerId: " + Quoted(*playerId) +
                   " and LastUpdated: " + Quoted(lastUpdated->ToString() + " +00:00") + " to storage");
}

void ConsentManagementStorage::Clear()
{
    // The flag goes together with the session, so HasCalledSetUserConsentFalse answers false
    // afterwards.
    _preferences->DeleteKey(PlayerIdKey);
    _preferences->DeleteKey(LastUpdatedKey);
    _preferences->DeleteKey(HasCalledSetUserConsentFalseKey);
    AdLogger::Info("ConsentManagementStorage: Cleared PlayerId and LastUpdated values from storage");
}

} // namespace Corvane::Ads
