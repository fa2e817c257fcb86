#pragma once

#include "Packages/CorvaneCore/Storage/Preferences.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"
#include "Platform/Storage/ProtectedStore.h"

namespace Corvane::Services {

enum class ComplianceServiceErrorCategory { Unknown = 0, Precondition = 1, PlayerDeleted = 2 };
QUADREL_ENUM(ComplianceServiceErrorCategory, Unknown, Precondition, PlayerDeleted)

struct ComplianceErrorData
{
    int Code = 0;
    ComplianceServiceErrorCategory Category = ComplianceServiceErrorCategory::Unknown;
    std::string Message;
    std::optional<std::string> Details;

    /// Nothing for a value that is not an object.
    static std::optional<ComplianceErrorData> Parse(const Core::Variant& value);
    /// The record's JSON: "code", "category" only for a named one, "message", "details".
    std::string ToString() const;
    bool operator==(const ComplianceErrorData&) const = default;
};

struct PlayerGeneratePinResponse
{
    int AppId = 0;
    Pid PlayerId;
    std::string Pin;

    static std::optional<PlayerGeneratePinResponse> Parse(const Core::Variant& value);
    bool operator==(const PlayerGeneratePinResponse&) const = default;
};

struct ComplianceServiceUtils
{
    static constexpr int ClientSideErrorCodeUnknown = 4999;
    static constexpr int ClientSideErrorCodePreconditions = 4998;
};

/// A compliance result: the value, or the service's error record as the error value.
template <class T> using ComplianceResult = Core::Result<T, ComplianceErrorData>;

/// Asks the maker's compliance service for a player's privacy PIN.
class ComplianceServiceBase : public virtual Object
{
public:
    /// Nothing as the value when the service answered without a record.
    virtual Task<ComplianceResult<std::optional<PlayerGeneratePinResponse>>>
    PlayerGeneratePin(std::optional<Pid> appAuthPlayerId) = 0;
};

class ComplianceService final : public ComplianceServiceBase
{
public:
    explicit ComplianceService(std::shared_ptr<ServiceClientBase> serviceClient);

    Task<ComplianceResult<std::optional<PlayerGeneratePinResponse>>>
    PlayerGeneratePin(std::optional<Pid> appAuthPlayerId) override;

    /// The service's envelope read from the request's reply text. An unreadable reply fails the task.
    static ComplianceResult<std::optional<PlayerGeneratePinResponse>> ReadReply(const ServiceJsonResult& result);

private:
    std::shared_ptr<ServiceClientBase> _client;
};

/// The player's PIN for seven days. It signs the player in to the privacy portal, so it is kept sealed by the
/// install's protected store, under the same preference keys; a value that does not unseal is a miss.
class CompliancePinCacheBase : public virtual Object
{
public:
    virtual Task<ComplianceResult<std::string>> Get(std::optional<Pid> appAuthPlayerId) = 0;
};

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

struct ComplianceUtils
{
    /// The privacy portal ("CorvanePrivacyPortalUrl", an https address ending in "/portal").
    static std::string PortalUrl();
    /// The portal's auto-login link; the PIN and the locale are query values, encoded as such.
    static std::string PortalUrlAutoLogin(std::string_view appId, std::string_view playerId, std::string_view pin,
                                          std::optional<std::string_view> path, std::optional<std::string_view> locale);
};

/// Registers the compliance client and the PIN cache on the common service package.
class VskDependencyServicesCompliance : public Core::Vsk::DependencyOn<VskDependencyServicesCommon>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Services
