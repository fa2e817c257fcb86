#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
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

#undef QUADREL_MESSAGING_ERROR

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
