/*
 * Turns a lane entry into one stored line and builds the entry again from it. The kind of entry
 * picks the form on writing: a wrapped call ends in its track type and the first version, a named
 * event in the second version. On reading, the part after the JSON picks `ReadCall` or
 * `ReadEvent`. The keys written by `Serialize` must stay in step with those two readers, and lines
 * already stored must stay readable.
 */
#include "Packages/CorvaneTrack/TrackJobSerializer.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Strings.h"

namespace Corvane::Services::Track {

using Core::CollectionsUtil;

std::string TrackJobSerializer::Serialize(const TrackEventPtr& job)
{
    if (!Core::Preconditions::NotNull(job, "job"))
        return {};
    Core::VariantMap fields;
    if (const auto& call = job->TrackCall) {
        fields.Set("trackCall", call->SerializeData());
        // Without a batch id these keys are left out; `ReadCall` then gets index -1 and builds the
        // call without a place.
        if (!call->BatchUuid.empty()) {
            fields.Set("isAutoCollected", call->IsAutoCollected);
            fields.Set("bUuid", call->BatchUuid);
            fields.Set("bIndex", call->BatchIndex);
        }
        // A missing tag is read back as 0.
        if (call->Tag() != TrackCallTag::None)
            fields.Set("tag", static_cast<int>(call->Tag()));
        // A call of type "count" ends its line with `,count|v1`, so `additional` is `count|v1` on
        // reading.
        return Core::Json::Serialize(Core::Variant(std::move(fields))) + "," + call->TrackType + Delimiter +
               std::string(Version1);
    }
    fields.Set("eventNamespace", job->EventNamespace ? Core::Variant(*job->EventNamespace) : Core::Variant());
    fields.Set("eventName", job->EventName);
    fields.Set("eventVersion", job->EventVersion);
    fields.Set("isAutoCollected", job->IsAutoCollected);
    fields.Set("isHPEvent", job->HighPriority);
    fields.Set("trackEvent", job->SerializeData());
    if (!job->BatchUuid.empty()) {
        fields.Set("bUuid", job->BatchUuid);
        fields.Set("bIndex", job->BatchIndex);
    }
    // The delimiter stays although no track type stands before it, so that the version is still
    // the second part when `Deserialize` splits.
    return Core::Json::Serialize(Core::Variant(std::move(fields))) + "," + Delimiter + std::string(Version2);
}

TrackEventPtr TrackJobSerializer::Deserialize(std::string_view data, std::string_view additional)
{
    if (!_factory)
        return nullptr;
    // `count` alone is one part, the older form; `count|v1` gives the type and the version.
    const auto parts = Runtime::Split(additional, Delimiter);
    if (!Core::Preconditions::True(parts.size() == 1 || parts.size() == 2,
                                   "additional attributes count should be 1 or 2, found {0}", parts.size()))
        return nullptr;
    if (parts.size() == 1)
        return ReadCall(data, parts[0], false);
    if (parts[1] == Version1)
        return ReadCall(data, parts[0], true);
    if (parts[1] == Version2)
        return ReadEvent(data);
    // The condition is fixed to false: the check serves to report the unknown version before the
    // line is given up.
    static_cast<void>(Core::Preconditions::True(false, "unknown track job version {0}", parts[1]));
    return nullptr;
}

TrackEventPtr TrackJobSerializer::ReadCall(std::string_view data, std::string type, bool versioned)
{
    std::shared_ptr<JsonTrackCall> call;
    if (!versioned) {
        // In the older form the data is the bare members, so there is no tag or batch place to
        // restore.
        call = _factory->FromString(data, std::move(type), TrackCallTag::None);
    } else {
        const Core::Variant parsed = Core::Json::Deserialize(data);
        const Core::VariantMap* fields = parsed.AsDictionary();
        if (!Core::Preconditions::NotNull(fields, "Json.Deserialize(v1/data) is Dictionary<string, object>"))
            return nullptr;
        const std::string members = CollectionsUtil::GetString(*fields, "trackCall");
        const std::string batchUuid = CollectionsUtil::GetString(*fields, "bUuid");
        const int batchIndex = CollectionsUtil::GetInt(*fields, "bIndex", -1);
        const auto tag = static_cast<TrackCallTag>(CollectionsUtil::GetInt(*fields, "tag", 0));
        const bool isAutoCollected = CollectionsUtil::GetBool(*fields, "isAutoCollected", false);
        // A batch place needs both halves: index 3 without a batch id gives a call without a
        // place.
        call = batchIndex < 0 || batchUuid.empty()
                   ? _factory->FromString(members, std::move(type), tag, isAutoCollected)
                   : _factory->FromString(members, std::move(type), batchUuid, batchIndex, tag, isAutoCollected);
    }
    if (!call)
        return nullptr;
    return std::make_shared<TrackEvent>(std::move(call));
}

TrackEventPtr TrackJobSerializer::ReadEvent(std::string_view data)
{
    const Core::Variant parsed = Core::Json::Deserialize(data);
    const Core::VariantMap* fields = parsed.AsDictionary();
    if (!Core::Preconditions::NotNull(fields, "Json.Deserialize(v2/data) is Dictionary<string, object>"))
        return nullptr;
    // `Serialize` writes a missing namespace as a null variant, which is not a string and so comes
    // back as nullopt here.
    std::optional<std::string> eventNamespace;
    if (const Core::Variant* space = fields->Find("eventNamespace"); space && space->AsString())
        eventNamespace = *space->AsString();
    // The members were stored without their enclosing braces, so these are put back to make a JSON
    // object.
    auto event =
        std::make_shared<TrackEvent>(std::move(eventNamespace), CollectionsUtil::GetString(*fields, "eventName"),
                                     CollectionsUtil::GetString(*fields, "eventVersion"),
                                     "{" + CollectionsUtil::GetString(*fields, "trackEvent") + "}",
                                     CollectionsUtil::GetBool(*fields, "isHPEvent", false));
    event->IsAutoCollected = CollectionsUtil::GetBool(*fields, "isAutoCollected", false);
    const std::string batchUuid = CollectionsUtil::GetString(*fields, "bUuid");
    const int batchIndex = CollectionsUtil::GetInt(*fields, "bIndex", -1);
    if (batchIndex >= 0 && !batchUuid.empty())
        event->BatchUuidAndIndex(batchUuid, batchIndex);
    return event;
}

} // namespace Corvane::Services::Track
