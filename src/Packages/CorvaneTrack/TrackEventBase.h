#pragma once

#include "Packages/CorvaneTrack/JsonTrackCall.h"
#include "Packages/CorvaneTrack/TrackCallBase.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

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

} // namespace Corvane::Services::Track
