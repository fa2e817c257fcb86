#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Messaging/InAppMessages.h"
#include "Packages/CorvaneServices/Messaging/MessagingTypes.h"

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include "Runtime/Task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Services {

/// One result per recipient of a batch send, in the order of the request.
template <class TItemError, class TBatchError>
using BatchSendResult = Core::Result<std::vector<Core::Result<TItemError>>, TBatchError>;

/// The client of the maker's messaging API: the player's push, e-mail and in-app contacts, template sends to one
/// player or many, the marketing consent prompt and its back-off, the marketing opt-in, the e-mail verification,
/// campaign statuses and the read metadata of in-app messages.
class MessagingServiceBase : public virtual Object
{
public:
    virtual Task<Core::Result<SavePushNotificationContactError>>
    SavePushNotificationContact(PushNotificationPlatform platform, std::string productId, std::string token,
                                std::string locale, std::optional<Vyid> appAuthTarget) = 0;
    virtual Task<Core::Result<SendPushNotificationError>>
    SendPushNotification(Pid recipient, PushNotificationParameters parameters) = 0;
    virtual Task<BatchSendResult<SendPushNotificationError, SendBatchPushNotificationError>>
    SendBatchPushNotification(std::vector<Pid> recipients, PushNotificationParameters parameters) = 0;
    virtual Task<BatchSendResult<SendPushNotificationError, SendBatchPushNotificationError>>
    SendBatchPushNotification(std::vector<std::pair<Pid, PushNotificationParameters>> batchParameters) = 0;
    virtual Task<Core::Result<EmailContact, GetEmailContactError>> GetEmailContact(std::optional<Vyid> appAuthVyid) = 0;
    virtual Task<Core::Result<SendEmailError>> SendEmail(Pid recipient, BasicNotificationParameters parameters) = 0;
    virtual Task<BatchSendResult<SendEmailError, SendBatchEmailError>>
    SendBatchEmail(std::vector<Pid> recipients, BasicNotificationParameters parameters) = 0;
    virtual Task<BatchSendResult<SendEmailError, SendBatchEmailError>>
    SendBatchEmail(std::vector<std::pair<Pid, BasicNotificationParameters>> batchParameters) = 0;
    virtual Task<Core::Result<SendA2UError>> SendA2U(Pid recipient, BasicNotificationParameters parameters) = 0;
    virtual Task<BatchSendResult<SendA2UError, SendBatchA2UError>>
    SendBatchA2U(std::vector<Pid> recipients, BasicNotificationParameters parameters) = 0;
    virtual Task<BatchSendResult<SendA2UError, SendBatchA2UError>>
    SendBatchA2U(std::vector<std::pair<Pid, BasicNotificationParameters>> batchParameters) = 0;
    virtual Task<Core::Result<OptInStatusError>> SetOptInStatus(bool optIn, OptOutStatusInputType type,
                                                                std::optional<Pid> appAuthPid) = 0;
    virtual Task<Core::Result<OptInStatusResult, OptInStatusError>> GetOptInStatus(std::optional<Pid> appAuthPid) = 0;
    virtual Task<Core::Result<IamContact, IamApiError>> SaveIamContact(std::string locale,
                                                                       std::optional<Vyid> appAuthVyid) = 0;
    /// At most 100 messages of each list, from the given start ids on.
    virtual Task<Core::Result<GetIamMessagesResponse, IamApiError>>
    GetIamMessages(int startMessageId, int startMessageIdGlobal, int limit, IamFetchMessageType type) = 0;
    virtual Task<Core::Result<IamApiError>> UpdateIamMetadata(int messageId, bool isGlobal, int viewCount,
                                                              DateTime lastViewedTimeStampUtc) = 0;
    virtual Task<Core::Result<GetEmailVerificationStatusResponse, GetEmailVerificationStatusError>>
    GetEmailVerificationStatus() = 0;
    virtual Task<Core::Result<ResendEmailError>> ResendEmail() = 0;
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

} // namespace Corvane::Services
