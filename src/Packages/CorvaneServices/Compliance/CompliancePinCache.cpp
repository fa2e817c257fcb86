#include "Packages/CorvaneServices/Compliance/CompliancePinCache.h"

#include "Packages/CorvaneServices/Common/ServicesPreconditions.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceUtils.h"

#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Packages/CorvaneCore/Util/Option.h"

#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

#include "Runtime/Exception.h"

namespace Corvane::Services {

namespace {

constexpr std::string_view TimestampSuffix = "_timestamp";

} // namespace

CompliancePinCache::CompliancePinCache(std::shared_ptr<Core::PreferencesBase> preferences,
                                       std::shared_ptr<ComplianceServiceBase> complianceService,
                                       std::shared_ptr<ServiceClientBase> serviceClient,
                                       std::shared_ptr<Platform::ProtectedStore> protectedStore) :
    _preferences(std::move(preferences)), _service(std::move(complianceService)), _client(std::move(serviceClient)),
    _protectedStore(std::move(protectedStore))
{}

std::string CompliancePinCache::PinKey(std::string_view appId, const Pid& player)
{
    return "compliance_pin_" + std::string(appId) + "_" + player.ToString();
}

Task<ComplianceResult<std::string>> CompliancePinCache::Get(std::optional<Pid> appAuthPlayerId)
{
    using Out = ComplianceResult<std::string>;
    if (const auto check = ServicesPreconditions::HasUserOrInternalAuth(_client.get(), appAuthPlayerId); !check)
        co_return ComplianceServiceUtils::PreconditionFailure<std::string>(check);
    const std::string key =
        PinKey(ComplianceServiceUtils::AppIdOf(*_client), ComplianceServiceUtils::PlayerOf(*_client, appAuthPlayerId));
    const std::string timeKey = key + std::string(TimestampSuffix);
    if (_preferences->HasKey(key) && _preferences->HasKey(timeKey)) {
        const DateTime fetched = Core::TimeUtil::TimestampToDateTime(_preferences->GetLong(timeKey, 0));
        if (Core::TimeUtil::CurrentDateTime() < fetched + CacheTimeSpanMax) {
            // A PIN that does not unseal (stored in the clear, or by another install) is fetched again.
            if (const auto pin = _protectedStore->Unprotect(_preferences->GetString(key, "")))
                co_return Out::Success(*pin);
        }
    }
    const auto fetched = co_await _service->PlayerGeneratePin(appAuthPlayerId);
    if (!fetched.IsSuccessful())
        co_return Out::Error(fetched.ErrorInfo());
    if (!fetched.SuccessValue())
        throw InvalidOperationException("The compliance service answered without a PIN");
    const std::string pin = fetched.SuccessValue()->Pin;
    _preferences->SetString(key, _protectedStore->Protect(pin));
    _preferences->SetLong(timeKey, Core::TimeUtil::CurrentTimestamp());
    _preferences->Save();
    co_return Out::Success(pin);
}

} // namespace Corvane::Services
