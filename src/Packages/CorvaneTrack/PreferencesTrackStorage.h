#pragma once

#include "Packages/CorvaneServices/Storage/PreferencesJobStorage.h"
#include "Packages/CorvaneTrack/FileTrackStorage.h"

namespace Corvane::Services::Track {

/// A lane's entries kept in the kit's preferences instead of files: one value per batch under
/// "<prefix>PreferencesTrackStorage-<n>", at most 100 lines each. The batched service can run on it where there is no
/// data folder.
class PreferencesTrackStorage final : public IBatchedTrackStorage
{
public:
    static constexpr std::string_view KeyPrefixFormat = "{0}PreferencesTrackStorage-";

    PreferencesTrackStorage(std::shared_ptr<Core::PreferencesBase> prefs, std::shared_ptr<TrackCallFactoryBase> factory,
                            std::string_view storagePrefix, std::shared_ptr<Core::BatcherSettings> batcherSettings);

    bool IsDisposed() const override { return _storage->IsDisposed(); }
    void Init() override { _storage->Init(); }
    void Store(TrackEventPtr job) override { _storage->Store(std::move(job)); }
    int BeginBatch() override { return _storage->BeginBatch(); }
    void EndBatch(int batchId) override { _storage->EndBatch(batchId); }
    void Dispose() override { _storage->Dispose(); }

private:
    void Loaded(const JobEventArgs<TrackEventPtr>& args);

    std::shared_ptr<PreferencesJobStorage<TrackEventPtr>> _storage;
};

} // namespace Corvane::Services::Track
