#pragma once

#include "Packages/CorvanePayments/Records/IOServiceBase.h"
#include "Runtime/Object.h"

#include <memory>
#include <string>

namespace Corvane::Core {

class PreferencesBase;

} // namespace Corvane::Core

namespace Corvane::Payments::IAP {

/// Texts as preferences; the preferences are saved after every change.
class PreferencesIOService final : public IOServiceBase
{
public:
    static constexpr bool IsSupported = true;

    PreferencesIOService(std::string keyPrefix, std::shared_ptr<Core::PreferencesBase> preferences) :
        _prefix(std::move(keyPrefix)), _preferences(std::move(preferences))
    {}

    bool SaveString(const std::string& id, const std::string& text, const std::string& extension) override;
    bool Exists(const std::string& id, const std::string& extension) override;
    void Delete(const std::string& id, const std::string& extension) override;
    LoadStringResult LoadString(const std::string& id, const std::string& extension) override;
    std::string GenerateStorageId(const std::string& id, const std::string& extension) const override;

private:
    std::string _prefix;
    std::shared_ptr<Core::PreferencesBase> _preferences;
};

} // namespace Corvane::Payments::IAP
