#pragma once

#include "Packages/CorvaneTrack/TrackCall.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services::Track {

enum class EventStructureType { Structured = 0, Extension = 1, SemiStructured = 2 };

/// What the place of an entry on its way out is; the batched service keeps it to know which entries a lane still
/// holds when the file that backs them is deleted.
enum class EntryState { Waiting = 0, InFlight = 1, Finished = 2 };

/// The unit that every lane, storage and request carries: a wrapped tracking call, or a named event with a
/// namespace, a name, a version and JSON members.
class TrackEventBase
{
public:
    virtual ~TrackEventBase() = default;

    std::optional<std::string> EventNamespace;
    std::string EventName;
    std::string EventVersion;
    bool HighPriority = false;
    bool IsAutoCollected = false;
    std::string BatchUuid;
    int BatchIndex = -1;
    std::shared_ptr<TrackCallBase> TrackCall;

    virtual EventStructureType StructureType() const = 0;
    virtual bool IsValid() const = 0;
    virtual std::string SerializeData() const = 0;

    void BatchUuidAndIndex(std::string batchUuid, int index)
    {
        BatchUuid = std::move(batchUuid);
        BatchIndex = index;
    }

    EntryState State() const { return _state.load(); }
    void SetState(EntryState state) { _state.store(state); }
    /// The generation of the batch file that backs the entry; -1 while it is on no disk.
    std::int64_t StoredGeneration() const { return _storedGeneration.load(); }
    void SetStoredGeneration(std::int64_t generation) { _storedGeneration.store(generation); }

private:
    std::atomic<EntryState> _state = EntryState::Waiting;
    std::atomic<std::int64_t> _storedGeneration = -1;
};

using TrackEventPtr = std::shared_ptr<TrackEventBase>;

/// The only kind of track event. A wrapped call shares its members with the event, so that what the batched service
/// adds ("appLoadId", "playerId") goes out with the call.
class TrackEvent final : public TrackEventBase
{
public:
    /// The members that a semi-structured event may have.
    static const std::vector<std::string>& SemiStructuredProps();

    /// Wraps a call; an absent or invalid call makes an event without data.
    explicit TrackEvent(std::shared_ptr<JsonTrackCall> trackCall);
    /// A named event from the text of a JSON object; a missing name, an absent version or a text that is not
    /// braced makes an event without data.
    TrackEvent(std::optional<std::string> eventNamespace, std::string eventName,
               std::optional<std::string> eventVersion, std::optional<std::string> serializedData, bool highPriority);

    const SharedFragment& Data() const { return _data; }
    EventStructureType StructureType() const override;
    bool IsValid() const override { return _data != nullptr; }
    std::string SerializeData() const override { return _data ? _data->ToString() : std::string(); }
    std::string ToString() const { return SerializeData(); }

    bool operator==(const TrackEvent& other) const;
    std::int32_t GetHashCode() const;

private:
    SharedFragment _data;
};

} // namespace Corvane::Services::Track
