#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services {

#define QUADREL_MESSAGING_ERROR(Name)                                                                                  \
    enum class Name { Unknown = -1, PreconditionFailure = -2, InternalError = -3 };                                    \
    QUADREL_ENUM(Name, Unknown, PreconditionFailure, InternalError)

QUADREL_MESSAGING_ERROR(SaveEmailContactError)
QUADREL_MESSAGING_ERROR(ShowOptInConsentError)
QUADREL_MESSAGING_ERROR(OptInStatusError)
QUADREL_MESSAGING_ERROR(SetConsentBackoffError)
QUADREL_MESSAGING_ERROR(GetCampaignStatusError)
QUADREL_MESSAGING_ERROR(IamApiError)
QUADREL_MESSAGING_ERROR(SendBatchPushNotificationError)
QUADREL_MESSAGING_ERROR(SendEmailError)
QUADREL_MESSAGING_ERROR(SendBatchEmailError)
QUADREL_MESSAGING_ERROR(SendA2UError)
QUADREL_MESSAGING_ERROR(SendBatchA2UError)
QUADREL_MESSAGING_ERROR(GetEmailVerificationStatusError)
QUADREL_MESSAGING_ERROR(ResendEmailError)
QUADREL_MESSAGING_ERROR(GetEmailContactError)

#undef QUADREL_MESSAGING_ERROR

enum class SavePushNotificationContactError {
    Unknown = -1,
    PreconditionFailure = -2,
    InternalError = -3,
    ResourceNotFound = -407
};
QUADREL_ENUM(SavePushNotificationContactError, Unknown, PreconditionFailure, InternalError, ResourceNotFound)

enum class SendPushNotificationError {
    Unknown = -1,
    PreconditionFailure = -2,
    InternalError = -3,
    RequestThrottled = -4047
};
QUADREL_ENUM(SendPushNotificationError, Unknown, PreconditionFailure, InternalError, RequestThrottled)

enum class PushNotificationPlatform { Unknown = 0, Adm = 1, Apns = 2, ApnsSandbox = 3, Gcm = 4 };
QUADREL_ENUM(PushNotificationPlatform, Unknown, Adm, Apns, ApnsSandbox, Gcm)

/// "ADM", "APNS", "APNS_SANDBOX" or "GCM"; nothing for `Unknown`, which is never sent.
std::optional<std::string> WireName(PushNotificationPlatform platform);

enum class OptOutStatusInputType { CreateAccount = 0, EmailAttribution = 1, GameFlow = 2 };
QUADREL_ENUM(OptOutStatusInputType, CreateAccount, EmailAttribution, GameFlow)

/// "create_account", "email_attribution" or "game_flow"; nothing for another value.
std::optional<std::string> WireName(OptOutStatusInputType type);

/// Opt-outs by category; each is written only when it has a value.
struct CategoryOptouts
{
    std::optional<int> Marketing;
    std::optional<int> Vip;

    Core::VariantMap ToDictionary() const;
    bool operator==(const CategoryOptouts&) const = default;
};

/// The version 1 opt-out body: one entry per app in "apps", and for an opt-in the global opt-in and its origin.
struct OptOutStatusParams
{
    struct App
    {
        std::string AppId;
        int OptOut = 0;
    };
    std::vector<App> Apps;
    OptOutStatusInputType InputType = OptOutStatusInputType::GameFlow;

    Core::VariantMap ToDictionary(bool optOut) const;
};

/// A template notification of any channel; "vyid" names the recipient inside a batch.
struct BasicNotificationParameters
{
    int TemplateId = 0;
    std::optional<Core::VariantMap> TemplateParameters;
    std::optional<std::string> Locale;

    virtual ~BasicNotificationParameters() = default;
    virtual Core::VariantMap ToDictionary(std::optional<Pid> recipient) const;
};

struct PnOptionsAndroid
{
    std::string CollapseKey;
};

struct PnOptionsAmazon
{
    std::string ConsolidationKey;
};

/// Every field is always written; a missing text is a JSON null.
struct PnOptionsIOS
{
    std::optional<std::string> ActionLocKey;
    int Badge = 0;
    std::optional<std::string> Category;
    bool Mutable = false;
    bool Silent = false;
    std::optional<std::string> Sound;
};

/// A push notification with its per-platform options.
struct PushNotificationParameters : BasicNotificationParameters
{
    std::optional<std::vector<std::pair<std::string, std::string>>> ExtraData;
    std::optional<PnOptionsAmazon> AmazonOptions;
    std::optional<PnOptionsAndroid> AndroidOptions;
    std::optional<PnOptionsIOS> IOSOptions;

    Core::VariantMap ToDictionary(std::optional<Pid> recipient) const override;
};

struct OptInStatusResult
{
    bool OptIn = false;
};

struct IamContact
{
    Vyid Id;
    std::string ChannelId;
};

struct EmailContact
{
    Vyid Id;
    std::string Email;
    std::string Locale;
};

struct GetEmailVerificationStatusResponse
{
    bool Verified = false;
    std::string Email;
    bool VerificationInProgress = false;
    std::optional<std::string> NewEmail;
};

/// The version 2 opt-out body of one app: "apps" with the app's opt-out and categories, and for an opt-in the
/// global opt-in and its origin.
struct OptOutStatusV2Params
{
    std::string AppId;
    bool OptOut = false;
    std::optional<CategoryOptouts> Category;
    OptOutStatusInputType InputType = OptOutStatusInputType::GameFlow;

    Core::VariantMap ToDictionary() const;
};

struct ShowOptInConsentResult
{
    bool ShowConsent = false;
    std::string Reason;
    bool ShowDoubleOptInDialog = false;
};

/// Campaign id to status; absent when the reply has none.
struct GetCampaignStatusResponse
{
    std::optional<std::vector<std::pair<std::string, int>>> campaignsStatus;
};

struct IamMetadata
{
    int ReadCount = 0;
    std::optional<DateTime> LastRead;
};

struct IamMetadataPayload
{
    int MessageId = 0;
    bool IsGlobal = false;
    std::optional<IamMetadata> Metadata;
};

struct GetIamMetadataResponse
{
    std::vector<IamMetadataPayload> Metadata;
};

struct OptInStatusV2Result
{
    bool OptIn = false;
    std::optional<CategoryOptouts> Category;
};

} // namespace Corvane::Services
