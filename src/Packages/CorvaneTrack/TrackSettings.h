#pragma once

#include "Packages/CorvaneCore/Batching/BatcherSettings.h"
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Services::Track {

class StandardPropsStrategyBase;

/// The lanes and flood limits of the batched service. Each lane's batcher settings are shared with its batcher and
/// its storage.
struct BatchedTrackSettings
{
    std::shared_ptr<Core::BatcherSettings> NormalPrioritySettings;
    std::shared_ptr<Core::BatcherSettings> HighPrioritySettings;
    std::shared_ptr<Core::BatcherSettings> SemiStructuredEventSettings;
    int MaxBatchesSentBeforeFlood = 100;
    int MaxCallsSentBeforeFlood = 50000;
    int MaxCallsQueuedBeforeFlood = 50000;
    TimeSpan FloodTime = TimeSpan::FromSeconds(60);
    bool LogInvalidTrackCalls = false;
    /// Trace mode: the player is put on the allow list first, and event requests are marked.
    bool EnableVtrackTrace = false;

    /// A lane's defaults: 10000 queued, 1 batch in flight, 1000 a batch, 5 s, 5 retries, the interval restarting on
    /// a new batch, 5 MiB on disk.
    static std::shared_ptr<Core::BatcherSettings> DefaultLaneSettings();
    static BatchedTrackSettings Defaults();
    /// Nothing when a lane is missing or a limit is negative; each failure is a failed precondition.
    static std::shared_ptr<BatchedTrackSettings> Build(BatchedTrackSettings settings);
};

/// The batched settings that the package builds its own from; a game registers another to change the defaults.
struct BatchedTrackSettingsBuilder : BatchedTrackSettings
{
    BatchedTrackSettingsBuilder() : BatchedTrackSettings(Defaults()) {}
};

/// The tracking package's settings.
struct TrackSettings
{
    std::shared_ptr<BatchedTrackSettings> BatchedTrackSettings;
    /// The folder of the lanes' storages; empty keeps the lanes in memory only.
    std::string StoragePath;
    /// None: the direct client writes the maker's own network, the player id and the client id.
    std::shared_ptr<StandardPropsStrategyBase> StandardPropsStrategy;
    std::string AppVersion;
    bool InitializeForServer = false;
    int TrackHeartbeatIntervalSecs = 60;
    DravexEnvironment DravexEnvironment = DravexEnvironment::Production;

    struct Builder
    {
        std::optional<Track::BatchedTrackSettings> BatchedTrackSettings;
        std::string StoragePath;
        std::shared_ptr<StandardPropsStrategyBase> StandardPropsStrategy;
        std::string AppVersion;
        bool InitializeForServer = false;
        int TrackHeartbeatIntervalSecs = 60;
        Services::DravexEnvironment DravexEnvironment = Services::DravexEnvironment::Production;

        Builder() = default;
        /// Every value of `settings`; its batched settings are copied into a builder of their own (the lanes'
        /// batcher settings stay shared, as they are with the batchers).
        explicit Builder(const TrackSettings& settings);

        /// Nothing without valid batched settings.
        std::shared_ptr<TrackSettings> Build() const;
    };
};

} // namespace Corvane::Services::Track
