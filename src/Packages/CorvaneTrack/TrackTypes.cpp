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
