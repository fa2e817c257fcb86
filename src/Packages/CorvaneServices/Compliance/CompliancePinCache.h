#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCacheBase.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceBase.h"

#include "Packages/CorvaneCore/Storage/PreferencesBase.h"

#include "Platform/Storage/ProtectedStore.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Services {

class CompliancePinCache final : public CompliancePinCacheBase
{
public:
    static constexpr TimeSpan CacheTimeSpanMax = TimeSpan::FromDays(7);

    CompliancePinCache(std::shared_ptr<Core::PreferencesBase> preferences,
                       std::shared_ptr<ComplianceServiceBase> complianceService,
                       std::shared_ptr<ServiceClientBase> serviceClient,
                       std::shared_ptr<Platform::ProtectedStore> protectedStore);

    Task<ComplianceResult<std::string>> Get(std::optional<Pid> appAuthPlayerId) override;

    static std::string PinKey(std::string_view appId, const Pid& player);

private:
    std::shared_ptr<Core::PreferencesBase> _preferences;
    std::shared_ptr<ComplianceServiceBase> _service;
    std::shared_ptr<ServiceClientBase> _client;
    std::shared_ptr<Platform::ProtectedStore> _protectedStore;
};

} // namespace Corvane::Services
