#pragma once

#include "Runtime/Enum.h"
#include "Runtime/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Metrics::UserAcquisition {

/// The package's version, reported with every attribution event and remote log line.
inline constexpr std::string_view PackageVersion = "2025.1.0";
inline constexpr std::string_view PackageName = "Corvane.Metrics.UserAcquisition";

/// Name and value pairs of an event, in the order given.
using EventParameters = std::vector<std::pair<std::string, std::string>>;
/// Texts by name, in the order added.
using StringMap = OrderedMap<std::string, std::string>;

/// The milestones the tracker reports; the member name is the event's internal name.
enum class UATrackerEvent {
    AppOpen = 1,
    Registration = 2,
    FTUEComplete = 3,
    GameUpdated = 4,
    Purchase = 5,
    PurchaseFailed = 6,
    PurchaseUnknown = 7,
    PurchaseNotVerified = 8,
    AppsFlyerDeviceTracking = 10,
    DAU = 11,
    Login = 12,
    TutorialComplete = -1000,
    LeveledUp = -999,
};
QUADREL_ENUM(UATrackerEvent, AppOpen, Registration, FTUEComplete, GameUpdated, Purchase, PurchaseFailed,
             PurchaseUnknown, PurchaseNotVerified, AppsFlyerDeviceTracking, DAU, Login, TutorialComplete, LeveledUp)

/// The older list of milestones, kept for callers of the legacy fan-out.
enum class TrackerEvent {
    AppOpen = 1,
    Registration = 2,
    FTUEComplete = 3,
    GameUpdated = 4,
    Purchase = 5,
    PurchaseFailed = 6,
    PurchaseUnknown = 7,
    PurchaseNotVerified = 8,
    LevelFiveAchieved = 10,
    LevelTenAchieved = 11,
    LevelTwentyAchieved = 12,
    LevelThirtyAchieved = 13,
    TutorialComplete = -1000,
    LeveledUp = -999,
};
QUADREL_ENUM(TrackerEvent, AppOpen, Registration, FTUEComplete, GameUpdated, Purchase, PurchaseFailed, PurchaseUnknown,
             PurchaseNotVerified, LevelFiveAchieved, LevelTenAchieved, LevelTwentyAchieved, LevelThirtyAchieved,
             TutorialComplete, LeveledUp)

enum class TrackerLogLevel { Verbose = 1, Debug = 2, Info = 3, Warning = 4, Error = 5, Assert = 6 };
QUADREL_ENUM(TrackerLogLevel, Verbose, Debug, Info, Warning, Error, Assert)

enum class TrackerEnvironment { Sandbox = 0, Production = 1 };
QUADREL_ENUM(TrackerEnvironment, Sandbox, Production)

/// How a player registered, as the legacy facade names it.
enum class RegistrationMethod {
    Facebook = 1,
    Twitter = 13,
    Corvane = 18,
    Email = 19,
    GooglePlay = 21,
    Anonymous = 24,
    WindowsPhone = 33,
    AppleGameCenter = 36,
    Steam = 37,
    AmazonGameCircle = 38,
    CorvaneSocial = 104,
};
QUADREL_ENUM(RegistrationMethod, Facebook, Twitter, Corvane, Email, GooglePlay, Anonymous, WindowsPhone,
             AppleGameCenter, Steam, AmazonGameCircle, CorvaneSocial)

/// The internal name of a milestone ("AppOpen", "LeveledUp").
std::string EventName(UATrackerEvent event);

/// The details of a store purchase that an attribution partner verifies.
struct TransactionInfo
{
    TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
                    std::optional<std::string> receiptSignature);
    TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
                    std::optional<std::string> receiptSignature, std::optional<std::string> productId, bool isFree);
    TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
                    std::optional<std::string> receiptSignature, std::optional<std::string> itemSku,
                    std::optional<std::string> developerPayload, std::optional<std::string> purchaseToken);
    TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
                    std::optional<std::string> receiptSignature, int itemSku,
                    std::optional<std::string> developerPayload, std::optional<std::string> purchaseToken);

    std::optional<std::string> TransactionId;
    std::optional<std::string> ReceiptData;
    /// Empty text when none was given.
    std::string ReceiptSignature;
    std::optional<std::string> ProductId;
    bool IsFree = false;
    std::optional<std::string> ItemSku;
    std::optional<std::string> DeveloperPayload;
    std::optional<std::string> PurchaseToken;
};

/// What a strategy reports around one event it hands to its SDK.
struct UATrackEventInfo
{
    UATrackEventInfo(bool success, std::string eventName, std::optional<std::string> userData,
                     std::optional<std::string> guid = std::nullopt,
                     std::optional<std::string> errorMessage = std::nullopt);

    bool Success = false;
    std::string EventName;
    std::optional<std::string> UserData;
    std::string Guid;
    std::optional<std::string> ErrorMessage;
};

/// "True" or "False" in any case, with white space around; nothing for other text.
std::optional<bool> ParseBoolean(std::string_view text);

/// Whether the text is a maker-wide user id: a signed 64-bit decimal whose quotient by 10^10 is 2 to 4 or 7 to
/// 9999. Text that is no number is logged through the package's log at `unparsableLevel`; an out-of-range number
/// is not.
enum class VyidLogLevel { Info, Error };
bool IsValidVyid(const std::optional<std::string>& vyid, VyidLogLevel unparsableLevel, std::string_view typeName,
                 std::string_view memberName);

} // namespace Corvane::Metrics::UserAcquisition
