#pragma once

#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

class PlayerPreferences;

} // namespace Platform

namespace Corvane::Core {

/// Preferences on the engine's player preferences, which persist on the device once saved. Longs and doubles are
/// stored as invariant texts, so that they keep every digit. An empty key reads as the default and writes nothing.
class NovumPreferences final : public PreferencesBase
{
public:
    /// The host's store, unless another is given.
    explicit NovumPreferences(Platform::PlayerPreferences* store = nullptr);

    bool IsChanged() const override { return _isChanged; }
    int GetInt(std::string_view key, int defaultVal) override;
    float GetFloat(std::string_view key, float defaultVal) override;
    double GetDouble(std::string_view key, double defaultVal) override;
    std::string GetString(std::string_view key, std::string_view defaultVal) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultVal) override;
    void SetInt(std::string_view key, int val) override;
    void SetFloat(std::string_view key, float val) override;
    void SetDouble(std::string_view key, double val) override;
    void SetString(std::string_view key, std::string_view val) override;
    void SetLong(std::string_view key, std::int64_t val) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    static bool IsValidKey(std::string_view key);

    Platform::PlayerPreferences* _store;
    bool _isChanged = false;
};

} // namespace Corvane::Core
