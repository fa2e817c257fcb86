#pragma once

#include "Packages/CorvaneCore/Device/DeviceTypes.h"
#include "Packages/CorvaneServices/Messaging/MessagingTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Services {

/// Which messages a fetch asks for: both channels, or one.
enum class IamFetchMessageType { Both = 0, InAppMessage = 1, NewsFeedItem = 2 };
QUADREL_ENUM(IamFetchMessageType, Both, InAppMessage, NewsFeedItem)

/// The channel a message came on: "iam" or "newsfeed".
enum class IamType { InAppMessage = 0, NewsFeedItem = 1 };
QUADREL_ENUM(IamType, InAppMessage, NewsFeedItem)

/// One in-app message or news-feed item, as the messaging API describes it for this device's platform.
struct IamMessagePayload
{
    int Id = 0;
    IamType Type = IamType::InAppMessage;
    std::string Title;
    std::string Content;
    std::optional<std::string> ShortTitle;
    std::optional<std::string> ShortContent;
    std::string SendKey;
    std::optional<std::string> CampaignId;
    DateTime CreatedTime;
    DateTime EndTime;
    int MaxViewCount = 0;
    int CoolDownHours = 0;
    int Priority = 0;
    std::optional<int> StackId;
    std::optional<int> Order;
    bool HideMessage = false;
    std::optional<Core::VariantMap> UserData;
    std::optional<Core::VariantMap> LocalizedUserData;
    std::optional<IamMetadata> Metadata;

    /// Nothing when the element lacks a required key, does not parse, is of another channel, or is hidden or not
    /// meant for `platform` (a platform string of `GetPlatformString`).
    static std::optional<IamMessagePayload> Parse(const Core::VariantMap& element, std::string_view platform);
};

struct GetIamMessagesResponse
{
    std::vector<IamMessagePayload> InAppMessages;
    std::vector<IamMessagePayload> InAppMessagesGlobal;
    std::vector<IamMessagePayload> NewsFeed;
    std::vector<IamMessagePayload> NewsFeedGlobal;
};

/// The platform names of the message targets: "ios", "android", "windows", "mac", else empty.
std::string GetPlatformString(Core::DevicePlatform platform);
/// The query suffix of a fetch type: nothing, "&type=iam" or "&type=newsfeed".
std::string_view QuerySuffixOf(IamFetchMessageType type);
/// A date-and-time text in UTC: one with a zone or offset keeps it, one without is the device's local time.
std::optional<DateTime> ReadUtcDateTime(std::string_view text);
/// The four lists of a messages reply; nothing when it has no "data" object. Unreadable elements are left out.
std::optional<GetIamMessagesResponse> ParseGetIamMessagesResponse(const Core::VariantMap& reply,
                                                                  Core::DevicePlatform platform);

} // namespace Corvane::Services
