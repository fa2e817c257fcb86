/*
 * Keeps a lane's track events on disk and reports restored ones through OnTrackEventsLoaded.
 * FileTrackStorage fulfils the storage interface by forwarding to a FileJobStorage it holds, and
 * itself adds only the choice of folder and the translation of load events. The order to follow is
 * to create the lane, add listeners and then call Init.
 */
#pragma once

#include "Packages/CorvaneServices/Storage/FileJobStorage.h"
#include "Packages/CorvaneTrack/TrackJobSerializer.h"
#include "Packages/CorvaneTrack/TrackSettings.h"

namespace Corvane::Services::Track {

struct TrackEventEventArgs
{
    TrackEventPtr TrackEvent;
};

/// The disk backup of one lane of the batched service: the job storage of track events, which also tells of each
/// entry it restores at the start.
class IBatchedTrackStorage : public IBatchedJobStorage<TrackEventPtr>
{
public:
    /// Raised on the main thread for every entry restored from disk.
    Event<const TrackEventEventArgs&> OnTrackEventsLoaded;
};

/// A lane's entries in the files "TrackCalls<n>.txt" of "<storage path>/<lane folder>/trackCalls", written on an I/O
/// queue of their own.
class FileTrackStorage final : public IBatchedTrackStorage
{
public:
    // These names decide where entries are stored: after a change, entries saved under the old
    // name are no longer looked for. The three lane folders must differ, or lanes with the same
    // storage path would share files.
    static constexpr std::string_view JobPath = "trackCalls";
    static constexpr std::string_view FileName = "TrackCalls";
    static constexpr std::string_view NormalPriorityFolder = "trackCallsNormal";
    static constexpr std::string_view HighPriorityFolder = "trackCallsHigh";
    static constexpr std::string_view SemiStructuredEventFolder = "trackCallsSemiStructured";

    FileTrackStorage(std::shared_ptr<Core::ThreadDispatcherBase> mainThreadDispatcher,
                     std::shared_ptr<TrackCallFactoryBase> factory, const std::string& storagePath,
                     std::string_view laneFolder, std::shared_ptr<Core::BatcherSettings> settings,
                     std::shared_ptr<Core::SingleThreadDispatcher> ioQueue = nullptr);

    // None of the three factory functions passes an ioQueue, so it stays nullptr for their lanes;
    // the constructor is the way to supply one.
    static std::shared_ptr<FileTrackStorage> NormalPriority(std::shared_ptr<Core::ThreadDispatcherBase> dispatcher,
                                                            std::shared_ptr<TrackCallFactoryBase> factory,
                                                            const std::string& storagePath,
                                                            const BatchedTrackSettings& settings);
    static std::shared_ptr<FileTrackStorage> HighPriority(std::shared_ptr<Core::ThreadDispatcherBase> dispatcher,
                                                          std::shared_ptr<TrackCallFactoryBase> factory,
                                                          const std::string& storagePath,
                                                          const BatchedTrackSettings& settings);
    static std::shared_ptr<FileTrackStorage> SemiStructuredEvent(std::shared_ptr<Core::ThreadDispatcherBase> dispatcher,
                                                                 std::shared_ptr<TrackCallFactoryBase> factory,
                                                                 const std::string& storagePath,
                                                                 const BatchedTrackSettings& settings);

    bool IsDisposed() const override { return _files->IsDisposed(); }
    void Init() override { _files->Init(); }
    void Store(TrackEventPtr job) override { _files->Store(std::move(job)); }
    // The number returned here is the one to hand to EndBatch. Both calls go to this lane's own
    // _files, so an id from another lane does not belong here.
    int BeginBatch() override { return _files->BeginBatch(); }
    void EndBatch(int batchId) override { _files->EndBatch(batchId); }
    void Dispose() override { _files->Dispose(); }

private:
    void Loaded(const JobEventArgs<TrackEventPtr>& args);

    // Set in the constructor and kept after Dispose, so IsDisposed can still be asked then.
    std::shared_ptr<FileJobStorage<TrackEventPtr>> _files;
};

} // namespace Corvane::Services::Track
