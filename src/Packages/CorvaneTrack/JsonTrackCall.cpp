/*
 * Validates a call's JSON members and identity while it is built, and records a failure by leaving
 * the fragment null, which is what IsValid tests.
 */
#include "Packages/CorvaneTrack/JsonTrackCall.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneTrack/TrackCallBase.h"

namespace Corvane::Services::Track {

JsonTrackCall::JsonTrackCall(SharedFragment json, std::string type, TrackCallTag tag, bool isAutoCollected) :
    TrackCallBase(tag)
{
    Core::MultiPreconditions checks;
    checks.NotNull(json, "json");
    checks.False(type.empty(), "!string.IsNullOrEmpty(type)");
    // The text is a member list without its braces: "a":1 passes and {"a":1} fails. Only the first
    // character is examined, and a null fragment is not dereferenced.
    const bool textValid = json && (json->ToString().empty() || json->ToString().front() == '"');
    checks.True(textValid, "serializedData is valid");
    TrackType = std::move(type);
    IsAutoCollected = isAutoCollected;
    if (checks.IsSuccessful())
        _json = std::move(json);
}

JsonTrackCall::JsonTrackCall(SharedFragment json, std::string type, std::string batchUuid, int batchIndex,
                             TrackCallTag tag, bool isAutoCollected) :
    JsonTrackCall(std::move(json), std::move(type), tag, isAutoCollected)
{
    Core::MultiPreconditions checks;
    checks.False(batchUuid.empty(), "batchUuid");
    checks.True(batchIndex >= 0, "batchIndex >= 0");
    if (!checks.IsSuccessful()) {
        // Drops the fragment that the delegated constructor may have accepted, so a bad batch id
        // or index makes the whole call invalid.
        _json = nullptr;
        return;
    }
    BatchUuid = std::move(batchUuid);
    BatchIndex = batchIndex;
}

bool JsonTrackCall::operator==(const JsonTrackCall& other) const
{
    // Two fragments compare by content; if either is missing, the pointers match only when both
    // are null. Tag and batch position play no part.
    const bool sameJson = _json && other._json ? *_json == *other._json : _json == other._json;
    return sameJson && TrackType == other.TrackType;
}

} // namespace Corvane::Services::Track
