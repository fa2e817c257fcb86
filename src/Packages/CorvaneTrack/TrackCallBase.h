#pragma once

#include "Packages/CorvaneCore/Json/JsonFragment.h"

#include <atomic>
#include <memory>
#include <string>

namespace Corvane::Services::Track {

/// Flags of a tracking call.
enum class TrackCallTag : int {
    None = 0,
    /// A heartbeat statistic: its "phylum" becomes the time at which it is sent.
    HeartbeatStat = 1,
    /// Counted by the batched service already, so sending it raises no "calls generated" again.
    ProcessedThroughBatchedTrackService = 2,
};
constexpr TrackCallTag operator|(TrackCallTag left, TrackCallTag right)
{
    return static_cast<TrackCallTag>(static_cast<int>(left) | static_cast<int>(right));
}
constexpr bool HasTag(TrackCallTag tags, TrackCallTag tag)
{
    return (static_cast<int>(tags) & static_cast<int>(tag)) != 0;
}

/// The members of one JSON object without its braces, as the tracking records carry them. `Set` replaces a member
/// that is there already, so that an entry restored from disk takes the current value.
using SharedFragment = std::shared_ptr<Core::JsonFragment>;
void SetMember(Core::JsonFragment& fragment, std::string_view key, std::string_view serializedValue);
bool HasMember(const Core::JsonFragment& fragment, std::string_view key);
/// A JSON string's serialised form.
std::string JsonString(std::string_view text);

/// One tracking call: its type (a type of `TrackApi`), its JSON members and its place in a batch. The tag may be
/// changed on one thread while another serialises the call.
class TrackCallBase
{
public:
    virtual ~TrackCallBase() = default;

    std::string TrackType;
    std::string BatchUuid;
    int BatchIndex = -1;
    bool IsAutoCollected = false;

    TrackCallTag Tag() const { return _tag.load(); }
    void SetTag(TrackCallTag tag) { _tag.store(tag); }
    void AddTag(TrackCallTag tag) { _tag.fetch_or(tag); }

    virtual bool IsValid() const = 0;
    virtual std::string SerializeData() const = 0;

protected:
    explicit TrackCallBase(TrackCallTag tag) : _tag(tag) {}

private:
    struct AtomicTag
    {
        AtomicTag(TrackCallTag tag) : Value(static_cast<int>(tag)) {}
        TrackCallTag load() const { return static_cast<TrackCallTag>(Value.load()); }
        void store(TrackCallTag tag) { Value.store(static_cast<int>(tag)); }
        void fetch_or(TrackCallTag tag) { Value.fetch_or(static_cast<int>(tag)); }
        std::atomic<int> Value;
    };
    AtomicTag _tag;
};

} // namespace Corvane::Services::Track
