#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Messaging/InAppMessages.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"
#include "Packages/CorvaneServices/Messaging/MessagingTypes.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Services {

/// Each operation is at most one request under "messaging/v1/app/<app id>/"; expected failures are results.
class MessagingService final : public MessagingServiceBase
{
public:
    static constexpr std::string_view PushNotificationChannel = "pn";
    static constexpr std::string_view EmailChannel = "email";
    static constexpr std::string_view AppToUserChannel = "a2u";

    MessagingService(std::shared_ptr<ServiceClientBase> serviceClient,
                     std::shared_ptr<Core::DeviceInfoBase> deviceInfo);

    Task<Core::Result<SavePushNotificationContactError>>
    SavePushNotificationContact(PushNotificationPlatform platform, std::string productId, std::string token,
                                std::string locale, std::optional<Vyid> appAuthTarget) override;
    Task<Core::Result<SendPushNotificationError>> SendPushNotification(Pid recipient,
                                                                       PushNotificationParameters parameters) override;
    Task<BatchSendResult<SendPushNotificationError, SendBatchPushNotificationError>>
    SendBatchPushNotification(std::vector<Pid> recipients, PushNotificationParameters parameters) override;
    Task<BatchSendResult<SendPushNotificationError, SendBatchPushNotificationError>>
    SendBatchPushNotification(std::vector<std::pair<Pid, PushNotificationParameters>> batchParameters) override;
    Task<Core::Result<EmailContact, GetEmailContactError>> GetEmailContact(std::optional<Vyid> appAuthVyid) override;
    Task<Core::Result<SendEmailError>> SendEmail(Pid recipient, BasicNotificationParameters parameters) override;
    Task<BatchSendResult<SendEmailError, SendBatchEmailError>>
    SendBatchEmail(std::vector<Pid> recipients, BasicNotificationParameters parameters) override;
    Task<BatchSendResult<SendEmailError, SendBatchEmailError>>
    SendBatchEmail(std::vector<std::pair<Pid, BasicNotificationParameters>> batchParameters) override;
    Task<Core::Result<SendA2UError>> SendA2U(Pid recipient, BasicNotificationParameters parameters) override;
    Task<BatchSendResult<SendA2UError, SendBatchA2UError>>
    SendBatchA2U(std::vector<Pid> recipients, BasicNotificationParameters parameters) override;
    Task<BatchSendResult<SendA2UError, SendBatchA2UError>>
    SendBatchA2U(std::vector<std::pair<Pid, BasicNotificationParameters>> batchParameters) override;
    Task<Core::Result<OptInStatusError>> SetOptInStatus(bool optIn, OptOutStatusInputType type,
                                                        std::optional<Pid> appAuthPid) override;
    Task<Core::Result<OptInStatusResult, OptInStatusError>> GetOptInStatus(std::optional<Pid> appAuthPid) override;
    Task<Core::Result<IamContact, IamApiError>> SaveIamContact(std::string locale,
                                                               std::optional<Vyid> appAuthVyid) override;
    Task<Core::Result<GetIamMessagesResponse, IamApiError>>
    GetIamMessages(int startMessageId, int startMessageIdGlobal, int limit, IamFetchMessageType type) override;
    /// The view time may not lie in the future.
    Task<Core::Result<IamApiError>> UpdateIamMetadata(int messageId, bool isGlobal, int viewCount,
                                                      DateTime lastViewedTimeStampUtc) override;
    Task<Core::Result<GetEmailVerificationStatusResponse, GetEmailVerificationStatusError>>
    GetEmailVerificationStatus() override;
    Task<Core::Result<ResendEmailError>> ResendEmail() override;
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
    /// The version 1 opt-in reply, read for one app.
    static Core::Result<OptInStatusResult, OptInStatusError> ReadOptInV1(const Core::VariantMap& reply,
                                                                         const std::string& appId);
    /// The per-recipient results of a batch reply; throws when "data" or an element cannot be read.
    template <class TItemError> static std::vector<Core::Result<TItemError>> ReadBatch(const Core::VariantMap& reply);

private:
    std::string AppId() const;
    /// The checks and the path, with its start ids and bounded limit, of the two in-app list reads.
    Core::MultiPreconditions IamListChecks(int startMessageId, int startMessageIdGlobal, int limit) const;
    std::string IamListPath(std::string_view list, int startMessageId, int startMessageIdGlobal, int limit) const;
    std::string EmailPath() const;
    std::string ChannelPath(std::string_view channel) const;
    /// The player's contact id in a path: the target under app authentication, else the session's.
    std::string VyidText(const std::optional<Vyid>& target) const;

    template <class TResult>
    using OptInReader = Core::Result<TResult, OptInStatusError> (*)(const Core::VariantMap&, const std::string&);
    /// The opt-in read of either version: status check, then the version's reader; every failure after the
    /// preconditions is an internal error.
    template <class TResult>
    Task<Core::Result<TResult, OptInStatusError>> ReadOptIn(std::optional<Pid> appAuthPid, std::string_view suffix,
                                                            OptInReader<TResult> read);
    template <class TError, class TParameters>
    Task<Core::Result<TError>> Send(std::string_view channel, Pid recipient, const TParameters& parameters);
    template <class TItemError, class TBatchError>
    Task<BatchSendResult<TItemError, TBatchError>> SendBatch(std::string_view channel, Core::VariantList requests);
    template <class TItemError, class TBatchError, class TParameters>
    Task<BatchSendResult<TItemError, TBatchError>>
    SendBatch(std::string_view channel, const std::vector<Pid>& recipients, const TParameters& parameters);
    template <class TItemError, class TBatchError, class TParameters>
    Task<BatchSendResult<TItemError, TBatchError>>
    SendBatch(std::string_view channel, const std::vector<std::pair<Pid, TParameters>>& batchParameters);
    /// The player id in a path: the target under app authentication, else the session's.
    std::string PlayerIdText(const std::optional<Pid>& target) const;

    std::shared_ptr<ServiceClientBase> _client;
    std::shared_ptr<ServicesSettings> _settings;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
};

} // namespace Corvane::Services
