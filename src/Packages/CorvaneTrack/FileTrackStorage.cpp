/*
 * Builds the disk backup of one lane by combining a FileJobStorage with the lane's folder, its
 * settings and a serializer for track events, and passes restored entries on as an event of its
 * own. The three factory functions differ only in folder and settings, so the lanes keep separate
 * files under one storage path.
 */
#include "Packages/CorvaneTrack/FileTrackStorage.h"

namespace Corvane::Services::Track {

// With the storage path "/data" and the normal lane, the folder becomes "/data/trackCallsNormal".
// The lane folder is turned into a std::string first so that it can be joined with +.
FileTrackStorage::FileTrackStorage(std::shared_ptr<Core::ThreadDispatcherBase> mainThreadDispatcher,
                                   std::shared_ptr<TrackCallFactoryBase> factory, const std::string& storagePath,
                                   std::string_view laneFolder, std::shared_ptr<Core::BatcherSettings> settings,
                                   std::shared_ptr<Core::SingleThreadDispatcher> ioQueue) :
    _files(New<FileJobStorage<TrackEventPtr>>(
        std::move(mainThreadDispatcher), std::string(JobPath), storagePath + "/" + std::string(laneFolder),
        std::string(FileName), std::move(settings), New<TrackJobSerializer>(std::move(factory)), std::move(ioQueue)))
{
    // Subscribed before the constructor returns, and so before a caller can reach Init; entries
    // announced from then on find the handler in place.
    _files->OnJobLoaded.AddForEventLifetime(this, &FileTrackStorage::Loaded);
}

void FileTrackStorage::Loaded(const JobEventArgs<TrackEventPtr>& args)
{
    // Drops entries without a job, so listeners get a TrackEvent that is set. An entry that
    // arrives before a listener is added is not kept for it, so listeners belong in place before
    // Init.
    if (args.Job && OnTrackEventsLoaded.HasListeners())
        OnTrackEventsLoaded.Raise(TrackEventEventArgs{args.Job});
}

std::shared_ptr<FileTrackStorage>
FileTrackStorage::NormalPriority(std::shared_ptr<Core::ThreadDispatcherBase> dispatcher,
                                 std::shared_ptr<TrackCallFactoryBase> factory, const std::string& storagePath,
                                 const BatchedTrackSettings& settings)
{
    return New<FileTrackStorage>(std::move(dispatcher), std::move(factory), storagePath, NormalPriorityFolder,
                                 settings.NormalPrioritySettings);
}

std::shared_ptr<FileTrackStorage> FileTrackStorage::HighPriority(std::shared_ptr<Core::ThreadDispatcherBase> dispatcher,
                                                                 std::shared_ptr<TrackCallFactoryBase> factory,
                                                                 const std::string& storagePath,
                                                                 const BatchedTrackSettings& settings)
{
    return New<FileTrackStorage>(std::move(dispatcher), std::move(factory), storagePath, HighPriorityFolder,
                                 settings.HighPrioritySettings);
}

std::shared_ptr<FileTrackStorage>
FileTrackStorage::SemiStructuredEvent(std::shared_ptr<Core::ThreadDispatcherBase> dispatcher,
                                      std::shared_ptr<TrackCallFactoryBase> factory, const std::string& storagePath,
                                      const BatchedTrackSettings& settings)
{
    return New<FileTrackStorage>(std::move(dispatcher), std::move(factory), storagePath, SemiStructuredEventFolder,
                                 settings.SemiStructuredEventSettings);
}

} // namespace Corvane::Services::Track
