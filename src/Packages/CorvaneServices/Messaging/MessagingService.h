#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"
#include "Packages/CorvaneServices/Messaging/MessagingTypes.h"

namespace Corvane::Services {

/// The client of the maker's messaging API as the game uses it: the player's e-mail contact, the marketing
/// consent prompt and its back-off, and the marketing opt-in.
class MessagingServiceBase : public virtual Object
{
public:
    virtual Task<Core::Result<SaveEmailContactError>>
    SaveEmailContact(std::string emailAddress, std::string locale, std::optional<bool> optedIn,
                     std::optional<std::string> ipAddress, std::optional<CategoryOptouts> categoryOptouts) = 0;
    virtual Task<Core::Result<ShowOptInConsentResult, ShowOptInConsentError>>
    ShouldShowConsentPrompt(std::string emailAddress, std::optional<std::string> ipAddress,
                            bool checkForDoubleOptIn) = 0;
    virtual Task<Core::Result<SetConsentBackoffError>> SetConsentBackoff(std::string emailAddress) = 0;
    virtual Task<Core::Result<OptInStatusError>> SetOptInStatusV2(bool optIn, OptOutStatusInputType type,
                                                                  std::optional<Pid> appAuthPid,
                                                                  std::optional<CategoryOptouts> categoryOptouts) = 0;
    virtual Task<Core::Result<OptInStatusV2Result, OptInStatusError>>
    GetOptInStatusV2(std::optional<Pid> appAuthPid) = 0;
    virtual Task<Core::Result<GetCampaignStatusResponse, GetCampaignStatusError>>
    GetCampaignStatus(std::vector<std::string> campaigns) = 0;
    virtual Task<Core::Result<GetIamMetadataResponse, IamApiError>>
    GetIamMetadata(int startMessageId, int startMessageIdGlobal, int limit) = 0;
};

/// Each operation is at most one request under "messaging/v1/app/<app id>/"; expected failures are results.
class MessagingService final : public MessagingServiceBase
{
public:
    static constexpr std::string_view EmailChannel = "email";

    MessagingService(std::shared_ptr<ServiceClientBase> serviceClient,
                     std::shared_ptr<Core::DeviceInfoBase> deviceInfo);

    Task<Core::Result<SaveEmailContactError>> SaveEmailContact(std::string emailAddress, std::string locale,
                                                               std::optional<bool> optedIn,
                                                               std::optional<std::string> ipAddress,
                                                               std::optional<CategoryOptouts> categoryOptouts) override;
    Task<Core::Result<ShowOptInConsentResult, ShowOptInConsentError>>
    ShouldShowConsentPrompt(std::string emailAddress, std::optional<std::string> ipAddress,
                            bool checkForDoubleOptIn) override;
    Task<Core::Result<SetConsentBackoffError>> SetConsentBackoff(std::string emailAddress) override;
    Task<Core::Result<OptInStatusError>> SetOptInStatusV2(bool optIn, OptOutStatusInputType type,
                                                          std::optional<Pid> appAuthPid,
                                                          std::optional<CategoryOptouts> categoryOptouts) override;
    Task<Core::Result<OptInStatusV2Result, OptInStatusError>> GetOptInStatusV2(std::optional<Pid> appAuthPid) override;
    Task<Core::Result<GetCampaignStatusResponse, GetCampaignStatusError>>
    GetCampaignStatus(std::vector<std::string> campaigns) override;
    /// At most 100 entries a request; paging is the caller's, by the two start ids.
    Task<Core::Result<GetIamMetadataResponse, IamApiError>> GetIamMetadata(int startMessageId, int startMessageIdGlobal,
                                                                           int limit) override;
    static constexpr int MaxIamLimit = 100;

    /// A text as one path segment: letters, digits and "-._~@+" stay, every other byte is percent-encoded.
    static std::string EncodePathSegment(std::string_view text);
    /// The version 2 opt-in reply, read for one app.
    static Core::Result<OptInStatusV2Result, OptInStatusError> ReadOptInV2(const Core::VariantMap& reply,
                                                                           const std::string& appId);

private:
    std::string AppId() const;
    std::string EmailPath() const;
    /// The player id in a path: the target under app authentication, else the session's.
    std::string PlayerIdText(const std::optional<Pid>& target) const;

    std::shared_ptr<ServiceClientBase> _client;
    std::shared_ptr<ServicesSettings> _settings;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
};

/// Registers the messaging client on the common service package.
class VskDependencyServicesMessaging
    : public Core::Vsk::DependencyOn<Core::VskDependencyCorePlatform, VskDependencyServicesCommon>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Services
