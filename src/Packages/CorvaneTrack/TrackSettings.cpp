#include "Packages/CorvaneTrack/TrackSettings.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Services::Track {

std::shared_ptr<Core::BatcherSettings> BatchedTrackSettings::DefaultLaneSettings()
{
    constexpr std::int64_t fiveMebibytes = 5 * 1024 * 1024;
    return std::make_shared<Core::BatcherSettings>(10000, 1, 1000, 5.0f, 5, true, fiveMebibytes);
}

BatchedTrackSettings BatchedTrackSettings::Defaults()
{
    BatchedTrackSettings settings;
    settings.NormalPrioritySettings = DefaultLaneSettings();
    settings.HighPrioritySettings = DefaultLaneSettings();
    settings.SemiStructuredEventSettings = DefaultLaneSettings();
    return settings;
}

std::shared_ptr<BatchedTrackSettings> BatchedTrackSettings::Build(BatchedTrackSettings settings)
{
    Core::MultiPreconditions checks;
    checks.NotNull(settings.NormalPrioritySettings, "NormalPrioritySettings");
    checks.NotNull(settings.HighPrioritySettings, "HighPrioritySettings");
    checks.NotNull(settings.SemiStructuredEventSettings, "SemiStructuredEventSettings");
    checks.True(settings.MaxBatchesSentBeforeFlood >= 0, "MaxBatchesSentBeforeFlood >= 0");
    checks.True(settings.MaxCallsSentBeforeFlood >= 0, "MaxCallsSentBeforeFlood >= 0");
    checks.True(settings.MaxCallsQueuedBeforeFlood >= 0, "MaxCallsQueuedBeforeFlood >= 0");
    checks.True(settings.FloodTime >= TimeSpan::Zero(), "FloodTime.TotalSeconds >= 0");
    if (!checks.IsSuccessful())
        return nullptr;
    return std::make_shared<BatchedTrackSettings>(std::move(settings));
}

TrackSettings::Builder::Builder(const TrackSettings& settings) :
    StoragePath(settings.StoragePath), StandardPropsStrategy(settings.StandardPropsStrategy),
    AppVersion(settings.AppVersion), InitializeForServer(settings.InitializeForServer),
    TrackHeartbeatIntervalSecs(settings.TrackHeartbeatIntervalSecs), DravexEnvironment(settings.DravexEnvironment)
{
    if (settings.BatchedTrackSettings)
        BatchedTrackSettings = *settings.BatchedTrackSettings;
}

std::shared_ptr<TrackSettings> TrackSettings::Builder::Build() const
{
    if (!Core::Preconditions::True(BatchedTrackSettings.has_value(), "TrackSettings"))
        return nullptr;
    auto batched = Track::BatchedTrackSettings::Build(*BatchedTrackSettings);
    if (!batched)
        return nullptr;
    auto settings = std::make_shared<TrackSettings>();
    settings->BatchedTrackSettings = std::move(batched);
    settings->StoragePath = StoragePath;
    settings->StandardPropsStrategy = StandardPropsStrategy;
    settings->AppVersion = AppVersion;
    settings->InitializeForServer = InitializeForServer;
    settings->TrackHeartbeatIntervalSecs = TrackHeartbeatIntervalSecs;
    settings->DravexEnvironment = DravexEnvironment;
    return settings;
}

} // namespace Corvane::Services::Track
