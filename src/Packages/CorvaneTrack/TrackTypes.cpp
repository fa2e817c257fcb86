#include "Packages/CorvaneTrack/TrackTypes.h"

#include "Runtime/Format.h"
#include "Runtime/Strings.h"

#include <array>
#include <unordered_map>

namespace Corvane::Services::Track {

std::size_t Taxonomy::GetHashCode() const
{
    std::size_t hash = 17;
    for (const std::string* level : {&Kingdom, &Phylum, &Class, &Family, &Genus})
        hash = hash * 31 + std::hash<std::string>{}(*level);
    return hash;
}

std::string Taxonomy::ToString() const
{
    return Runtime::Format("Kingdom = {0}, Phylum = {1}, Class = {2}, Family = {3}, Genus = {4}", Kingdom, Phylum,
                           Class, Family, Genus);
}

const std::vector<TrackApi>& TrackApi::TrackApis()
{
    static const std::vector<TrackApi> apis = [] {
        constexpr std::array<std::string_view, 33> types = {"unknown",
                                                            "appFriend",
                                                            "associate",
                                                            "auth",
                                                            "count",
                                                            "countDetail",
                                                            "demographic",
                                                            "economy",
                                                            "encryptAssociate",
                                                            "goodsPurchase",
                                                            "goodsUse",
                                                            "install",
                                                            "installSendKey",
                                                            "language",
                                                            "level",
                                                            "message",
                                                            "messageClick",
                                                            "messageClickSendKey",
                                                            "messageSendKey",
                                                            "milestone",
                                                            "numFriends",
                                                            "payment",
                                                            "perf",
                                                            "preInstall",
                                                            "preinstallSendkey",
                                                            "session",
                                                            "social",
                                                            "socialNetworkTransition",
                                                            "uninstall",
                                                            "userAgent",
                                                            "versionTracker",
                                                            "visit",
                                                            "visitSendKey"};
        std::vector<TrackApi> list;
        for (std::size_t id = 0; id < types.size(); ++id)
            list.push_back({types[id], static_cast<std::int16_t>(id)});
        return list;
    }();
    return apis;
}

const TrackApi& TrackApi::TrackApiByType(std::string_view trackType)
{
    static const std::unordered_map<std::string_view, const TrackApi*> byType = [] {
        std::unordered_map<std::string_view, const TrackApi*> map;
        for (const TrackApi& api : TrackApis())
            map.emplace(api.TrackType, &api);
        return map;
    }();
    const auto found = byType.find(trackType);
    return found == byType.end() ? Unknown() : *found->second;
}

namespace {

template <std::size_t N>
std::string WireString(const std::array<std::string_view, N>& names, int value, std::string_view failure)
{
    if (value >= 0 && static_cast<std::size_t>(value) < N)
        return std::string(names[static_cast<std::size_t>(value)]);
    static_cast<void>(Core::Preconditions::True(false, failure, value));
    return {};
}

} // namespace

std::string TrackEnums::StringValue(PerfMetric value)
{
    static constexpr std::array<std::string_view, 9> names = {"api",     "fps",  "bandwidth", "mem_usage", "transition",
                                                              "request", "load", "error",     "timing"};
    return WireString(names, static_cast<int>(value), "perf metric not defined: {0}");
}

std::string TrackEnums::StringValue(NumFriendsMetric value)
{
    static constexpr std::array<std::string_view, 4> names = {"num_neighbor", "num_sn_friends", "num_friends_with_app",
                                                              "num_non_friend_neighbors"};
    return WireString(names, static_cast<int>(value), "num friends metric not defined: {0}");
}

std::string TrackEnums::StringValue(AppFriendAction value)
{
    static constexpr std::array<std::string_view, 2> names = {"add", "remove"};
    return WireString(names, static_cast<int>(value), "app friend action not defined: {0}");
}

std::string TrackEnums::StringValue(Gender value)
{
    static constexpr std::array<std::string_view, 3> names = {"male", "female", "unknown"};
    return WireString(names, static_cast<int>(value), "gender not defined: {0}");
}

std::string TrackEnums::StringValue(GoodsType value)
{
    static constexpr std::array<std::string_view, 2> names = {"consumable", "durable"};
    return WireString(names, static_cast<int>(value), "goods type not defined: {0}");
}

std::string TrackEnums::StringValue(GoodsSubtype value)
{
    static constexpr std::array<std::string_view, 2> names = {"perpetual", "null"};
    return WireString(names, static_cast<int>(value), "goods subtype not defined: {0}");
}

std::string TrackEnums::StringValue(Provider value)
{
    static constexpr std::array<std::string_view, 11> names = {"android",        "att",    "fb_credits", "game_card",
                                                               "global_collect", "itunes", "offerpal",   "paymentech",
                                                               "paypal_eco",     "sprint", "tmobile"};
    return WireString(names, static_cast<int>(value), "provider not defined: {0}");
}

Gender TrackEnums::StringToGender(std::string_view text)
{
    if (Runtime::EqualsIgnoreCase(text, "male"))
        return Gender::Male;
    if (Runtime::EqualsIgnoreCase(text, "female"))
        return Gender::Female;
    return Gender::Unknown;
}

const TrackEventError& TrackEventError::Unknown()
{
    static const TrackEventError unknown;
    return unknown;
}

std::string TrackEventError::ToString() const
{
    return Runtime::Format("ErrorCode = {0}, ErrorMsg = {1}, EventHasBeenLogged = {2}", ErrorCode, ErrorMsg,
                           EventHasBeenLogged);
}

namespace {

template <class Results> std::string CountSucceeded(const Results& results)
{
    std::size_t succeeded = 0;
    for (const auto& result : results)
        succeeded += result.PeekSuccessful() ? 1 : 0;
    return Runtime::Format("{0} of {1} succeeded", succeeded, results.size());
}

} // namespace

std::string LogEventsResult::ToString() const
{
    return CountSucceeded(EventResults);
}

std::string LogBatchResult::ToString() const
{
    return CountSucceeded(CallResults);
}

std::string TrackMultiValue::ToString() const
{
    std::vector<std::string> flags;
    for (const bool flag : CallResults)
        flags.emplace_back(flag ? "true" : "false");
    return "[" + Runtime::Join(flags, ",") + "]";
}

std::string AnalyticsFlowResponse::ToString() const
{
    return Runtime::Format("AnalyticsFlow = {0}, IsSandbox = {1}", AnalyticsFlow, IsSandbox);
}

} // namespace Corvane::Services::Track
