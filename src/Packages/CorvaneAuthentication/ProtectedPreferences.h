#pragma once

#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <memory>

namespace Platform {
class ProtectedStore;
}

namespace Corvane::Authentication {

/// Preferences whose texts are sealed by the platform's protected store before they reach the inner preferences,
/// and opened when read: the stored accounts and sign-in tokens never rest in the clear. A text stored unsealed by
/// an older build is still read; a sealed text that this install cannot open reads as the default. Numbers pass
/// through unchanged.
class ProtectedPreferences final : public Core::PreferencesBase
{
public:
    ProtectedPreferences(std::shared_ptr<Core::PreferencesBase> inner, std::shared_ptr<Platform::ProtectedStore> store);

    bool IsChanged() const override { return _inner->IsChanged(); }
    int GetInt(std::string_view key, int defaultVal) override { return _inner->GetInt(key, defaultVal); }
    float GetFloat(std::string_view key, float defaultVal) override { return _inner->GetFloat(key, defaultVal); }
    std::string GetString(std::string_view key, std::string_view defaultVal) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) override
    {
        return _inner->GetLong(key, defaultVal);
    }
    void SetInt(std::string_view key, int val) override { _inner->SetInt(key, val); }
    void SetFloat(std::string_view key, float val) override { _inner->SetFloat(key, val); }
    void SetString(std::string_view key, std::string_view val) override;
    void SetLong(std::string_view key, std::int64_t val) override { _inner->SetLong(key, val); }
    bool HasKey(std::string_view key) override { return _inner->HasKey(key); }
    void DeleteKey(std::string_view key) override { _inner->DeleteKey(key); }
    void DeleteAll() override { _inner->DeleteAll(); }
    void Save() override { _inner->Save(); }

private:
    std::shared_ptr<Core::PreferencesBase> _inner;
    std::shared_ptr<Platform::ProtectedStore> _store;
};

} // namespace Corvane::Authentication
