#pragma once

#include "Runtime/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {
class PreferencesBase;
}

namespace Corvane::Ads {

/// The player's consent session in the persistent preferences: whose session it is and when it was last updated.
class ConsentManagementStorage
{
public:
    static constexpr const char* PlayerIdKey = "zuva_cmp_player_id";
    static constexpr const char* LastUpdatedKey = "zuva_cmp_last_updated";
    static constexpr const char* HasCalledSetUserConsentFalseKey = "zuva_cmp_has_called_set_user_consent_false";

    explicit ConsentManagementStorage(std::shared_ptr<Core::PreferencesBase> preferences);

    std::optional<std::string> PlayerId() const;
    void SetPlayerId(const std::string& playerId);
    /// None when unset or unreadable.
    std::optional<Runtime::DateTime> LastUpdated() const;
    void SetLastUpdated(const std::optional<Runtime::DateTime>& lastUpdated);
    bool HasCalledSetUserConsentFalse() const;
    /// Only true is written: the native SDK calls its step once per install.
    void SetHasCalledSetUserConsentFalse(bool value);

    /// Stores the session unless a value is missing or the stored one is as new.
    void Flush(const std::optional<std::string>& playerId, const std::optional<Runtime::DateTime>& lastUpdated);
    void Clear();

private:
    std::shared_ptr<Core::PreferencesBase> _preferences;
};

} // namespace Corvane::Ads
