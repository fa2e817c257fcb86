/*
 * Makes an event either around an existing call or from a name, a version and JSON text, then
 * classifies, compares and hashes it. Refused input ends a constructor early with the data pointer
 * still null, which is what `IsValid` tests. The data is a fragment, the members of a JSON object
 * without the outer braces: they are cut off on the way in and put back before parsing.
 */
#include "Packages/CorvaneTrack/TrackEvent.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneTrack/TrackEventBase.h"

#include <algorithm>

namespace Corvane::Services::Track {

const std::vector<std::string>& TrackEvent::SemiStructuredProps()
{
    static const std::vector<std::string> props = {"playerId",  "clientId",       "overrideSnid",
                                                   "appLoadId", "clientDeviceTs", "eventData"};
    return props;
}

TrackEvent::TrackEvent(std::shared_ptr<JsonTrackCall> trackCall)
{
    // The null check has to stay first, because the second condition dereferences the pointer.
    if (!Core::Preconditions::NotNull(trackCall, "trackCall") ||
        !Core::Preconditions::True(trackCall->IsValid(), "trackCall.IsValid"))
        return;
    EventName = trackCall->TrackType;
    IsAutoCollected = trackCall->IsAutoCollected;
    BatchUuid = trackCall->BatchUuid;
    BatchIndex = trackCall->BatchIndex;
    _data = trackCall->Json();
    // Moved last, since the lines above still read through the parameter.
    TrackCall = std::move(trackCall);
}

TrackEvent::TrackEvent(std::optional<std::string> eventNamespace, std::string eventName,
                       std::optional<std::string> eventVersion, std::optional<std::string> serializedData,
                       bool highPriority)
{
    Core::MultiPreconditions checks;
    checks.False(eventName.empty(), "eventName");
    checks.NotNullStruct(eventVersion, "eventVersion");
    // The size test guards `front` and `back` against an empty text. The inside is not looked at
    // here, so "{x}" counts as braced.
    const bool braced = serializedData && serializedData->size() >= 2 && serializedData->front() == '{' &&
                        serializedData->back() == '}';
    checks.True(braced, "serializedData is valid");
    if (!checks.IsSuccessful())
        return;
    SharedFragment data;
    try {
        // Seven characters such as {"a":1} become the five from index 1, "a":1.
        data = std::make_shared<Core::JsonFragment>(
            std::optional<std::string_view>(std::string_view(*serializedData).substr(1, serializedData->size() - 2)));
    } catch (const std::exception&) {
        // No field has been assigned yet, so the event keeps its defaults.
        return;
    }
    EventNamespace = std::move(eventNamespace);
    EventName = std::move(eventName);
    EventVersion = std::move(*eventVersion);
    HighPriority = highPriority;
    _data = std::move(data);
}

EventStructureType TrackEvent::StructureType() const
{
    if (TrackCall || !_data)
        return EventStructureType::Structured;
    const Core::Variant parsed = Core::Json::Deserialize("{" + _data->ToString() + "}");
    const Core::VariantMap* members = parsed.AsDictionary();
    if (!members)
        return EventStructureType::Structured;
    // Without a non-null "eventData" the other keys do not matter: {"playerId":1} is structured.
    const Core::Variant* eventData = members->Find("eventData");
    if (!eventData || eventData->IsNull())
        return EventStructureType::Structured;
    const auto& allowed = SemiStructuredProps();
    // One key outside the list is enough: "eventData" with "clientId" is semi-structured, and a
    // further "level" makes it an extension.
    for (const auto& [key, value] : *members)
        if (std::ranges::find(allowed, key) == allowed.end())
            return EventStructureType::Extension;
    return EventStructureType::SemiStructured;
}

bool TrackEvent::operator==(const TrackEvent& other) const
{
    // When either side has no data the pointers are compared, which is true only if both are null.
    // Namespace and priority take no part in equality.
    const bool sameData = _data && other._data ? *_data == *other._data : _data == other._data;
    return sameData && EventName == other.EventName && EventVersion == other.EventVersion;
}

// Uses the same three fields as `operator==`; a field added to one belongs in the other. The
// mixing is unsigned so that the multiplication wraps.
std::int32_t TrackEvent::GetHashCode() const
{
    const auto hash32 = [](std::size_t hash) { return static_cast<std::uint32_t>(hash ^ (hash >> 32U)); };
    std::uint32_t hash = _data ? hash32(_data->GetHashCode()) : 0U;
    hash = (hash * 397U) ^ hash32(std::hash<std::string>{}(EventName));
    hash = (hash * 397U) ^ hash32(std::hash<std::string>{}(EventVersion));
    return static_cast<std::int32_t>(hash);
}

} // namespace Corvane::Services::Track
