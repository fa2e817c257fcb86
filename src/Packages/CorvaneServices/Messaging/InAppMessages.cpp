/*
 * Turns the JSON of a messages reply into typed message lists for one platform.
 * ParseGetIamMessagesResponse picks the four lists, ReadList walks each one, and
 * IamMessagePayload::Parse reads a single element through ReadMessage. ReadMessage has two ways to
 * reject an element, an empty result for one that does not apply and an exception for one that is
 * malformed, and Parse folds both into an empty result. A bad element therefore costs only itself
 * and never the list.
 */
#include "Packages/CorvaneServices/Messaging/InAppMessages.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Text/ConvertInvariant.h"

#include <exception>

namespace Corvane::Services {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantMap;

namespace {

// Null covers both a missing key and a value that is not an object, so callers need one test for
// the two cases.
const VariantMap* OptionalObject(const VariantMap& object, std::string_view key)
{
    const Variant* value = object.Find(key);
    return value ? value->AsDictionary() : nullptr;
}

// A status object without "count" counts as 0 views. A missing or unreadable "lastread" leaves
// only that field empty, and the count is still kept.
std::optional<IamMetadata> ReadStatusOf(const VariantMap& object)
{
    const VariantMap* status = OptionalObject(object, "read_status");
    if (!status)
        return std::nullopt;
    IamMetadata metadata{CollectionsUtil::GetInt(*status, "count", 0), std::nullopt};
    if (const auto text = CollectionsUtil::FindString(*status, "lastread"))
        metadata.LastRead = ReadUtcDateTime(*text);
    return metadata;
}

/// A required value whose text is an invariant integer.
int IntegerText(const VariantMap& object, std::string_view key)
{
    return Core::ConvertInvariant::ToInt32(std::string_view(CollectionsUtil::GetStringOrThrow(object, key)));
}

/// The first member of "platform" named "all" or after this platform, with an object value, decides. A device
/// without a platform name is reached by "all" only, never by a member with an empty name.
const VariantMap* TargetOf(const VariantMap& platforms, std::string_view platform)
{
    // A member whose value is not an object is passed over and the search goes on. For "android",
    // a map with "ios" and then "all" skips the first and takes the second.
    for (const auto& [name, value] : platforms)
        if ((name == "all" || (!platform.empty() && name == platform)) && value.AsDictionary())
            return value.AsDictionary();
    return nullptr;
}

std::optional<IamMessagePayload> ReadMessage(const VariantMap& element, std::string_view platform)
{
    IamMessagePayload message;
    // 0 stands for "not there", and the second spelling of the key is then required: {"messageID":
    // 7} gives 7, while an element with neither spelling throws.
    message.Id = CollectionsUtil::GetInt(element, "messageId", 0);
    if (message.Id == 0)
        message.Id = CollectionsUtil::GetIntOrThrow(element, "messageID");
    const VariantMap& meta = CollectionsUtil::GetDictionaryOrThrow(element, "meta");
    const std::string channel = CollectionsUtil::GetStringOrThrow(meta, "channel");
    if (channel == "iam")
        message.Type = IamType::InAppMessage;
    else if (channel == "newsfeed")
        message.Type = IamType::NewsFeedItem;
    else
        return std::nullopt;
    const VariantMap& layout = CollectionsUtil::GetDictionaryOrThrow(meta, "template");
    const VariantMap* platforms = OptionalObject(layout, "platform");
    const VariantMap* target = platforms ? TargetOf(*platforms, platform) : nullptr;
    if (!target)
        return std::nullopt;
    // Priority and the hide flag belong to the chosen platform member, while the texts and limits
    // below come from the template around it.
    message.Priority = CollectionsUtil::GetInt(*target, "priority", 0);
    message.HideMessage = CollectionsUtil::GetBool(*target, "hide", false);
    // Hidden messages leave here, so HideMessage is false in every message that is returned.
    if (message.HideMessage)
        return std::nullopt;
    message.Title = CollectionsUtil::GetStringOrThrow(layout, "subject");
    message.Content = CollectionsUtil::GetStringOrThrow(layout, "contents");
    message.ShortTitle = CollectionsUtil::FindString(layout, "panel_title");
    message.ShortContent = CollectionsUtil::FindString(layout, "panel_desc");
    // The value counts seconds from the Unix epoch: 86400 is 2 January 1970, and a missing one
    // gives the epoch itself.
    message.CreatedTime = DateTime::UnixEpoch().AddSeconds(CollectionsUtil::GetDouble(element, "creationTime", 0));
    // A missing end time throws and an unreadable one returns nothing; either way the message is
    // dropped, so EndTime is always a time that was really read.
    const auto endTime = ReadUtcDateTime(CollectionsUtil::GetStringOrThrow(layout, "endtime"));
    if (!endTime)
        return std::nullopt;
    message.EndTime = *endTime;
    // Both limits arrive as text, such as "24", and text that is no integer rejects the whole
    // message.
    message.CoolDownHours = IntegerText(layout, "cooldown");
    message.MaxViewCount = IntegerText(layout, "max_view_count");
    message.SendKey = CollectionsUtil::GetStringOrThrow(meta, "sendkey");
    message.CampaignId = CollectionsUtil::FindString(meta, "campaign");
    // An absent or empty stack object leaves both StackId and Order unset.
    if (const VariantMap* stack = OptionalObject(meta, "stack"); stack && !stack->empty()) {
        message.StackId = CollectionsUtil::GetNullableInt(*stack, "id");
        message.Order = CollectionsUtil::GetNullableInt(*stack, "order");
    }
    if (const VariantMap* vars = OptionalObject(meta, "vars"))
        message.UserData = *vars;
    if (const VariantMap* vars = OptionalObject(meta, "loc_vars"))
        message.LocalizedUserData = *vars;
    message.Metadata = ReadStatusOf(meta);
    return message;
}

// A missing key, or a value that is not a list, gives an empty vector and not a failure. Elements
// that are kept stay in the order of the reply.
std::vector<IamMessagePayload> ReadList(const VariantMap& data, std::string_view key, std::string_view platform)
{
    std::vector<IamMessagePayload> messages;
    const Variant* value = data.Find(key);
    const Core::VariantList* items = value ? value->AsList() : nullptr;
    if (!items)
        return messages;
    for (const Variant& item : *items)
        if (const VariantMap* element = item.AsDictionary())
            if (auto message = IamMessagePayload::Parse(*element, platform))
                messages.push_back(std::move(*message));
    return messages;
}

} // namespace

std::optional<IamMessagePayload> IamMessagePayload::Parse(const VariantMap& element, std::string_view platform)
{
    // One element that does not read is left out; the others still count.
    try {
        return ReadMessage(element, platform);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The empty default matters to TargetOf, which then accepts "all" alone.
std::string GetPlatformString(Core::DevicePlatform platform)
{
    switch (platform) {
    case Core::DevicePlatform::iOS: return "ios";
    case Core::DevicePlatform::Android: return "android";
    case Core::DevicePlatform::Windows: return "windows";
    case Core::DevicePlatform::macOS: return "mac";
    default: return {};
    }
}

// The suffix begins with "&" because it is appended to a path that already has a query; Both adds
// no filter.
std::string_view QuerySuffixOf(IamFetchMessageType type)
{
    switch (type) {
    case IamFetchMessageType::InAppMessage: return "&type=iam";
    case IamFetchMessageType::NewsFeedItem: return "&type=newsfeed";
    default: return {};
    }
}

std::optional<DateTime> ReadUtcDateTime(std::string_view text)
{
    const auto parsed = DateTime::TryParse(text);
    if (!parsed)
        return std::nullopt;
    return parsed->Kind() == DateTimeKind::Utc ? *parsed : parsed->ToUniversalTime();
}

std::optional<GetIamMessagesResponse> ParseGetIamMessagesResponse(const VariantMap& reply,
                                                                  Core::DevicePlatform platform)
{
    const VariantMap* data = OptionalObject(reply, "data");
    if (!data)
        return std::nullopt;
    // Held in a local because ReadList and the functions below it take it as a view.
    const std::string target = GetPlatformString(platform);
    return GetIamMessagesResponse{.InAppMessages = ReadList(*data, "iam", target),
                                  .InAppMessagesGlobal = ReadList(*data, "iam_global", target),
                                  .NewsFeed = ReadList(*data, "newsfeed", target),
                                  .NewsFeedGlobal = ReadList(*data, "newsfeed_global", target)};
}

} // namespace Corvane::Services
