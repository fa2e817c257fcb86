/*
 * Joins preferences-backed job storage to track events: the constructor assembles the storage from
 * its key prefix and an event serializer, and Loaded passes restored events on to this class's own
 * listeners.
 */
#include "Packages/CorvaneTrack/PreferencesTrackStorage.h"

#include "Runtime/Format.h"

namespace Corvane::Services::Track {

PreferencesTrackStorage::PreferencesTrackStorage(std::shared_ptr<Core::PreferencesBase> prefs,
                                                 std::shared_ptr<TrackCallFactoryBase> factory,
                                                 std::string_view storagePrefix,
                                                 std::shared_ptr<Core::BatcherSettings> batcherSettings) :
    _storage(New<PreferencesJobStorage<TrackEventPtr>>(std::move(prefs), std::move(batcherSettings),
                                                       Runtime::Format(KeyPrefixFormat, storagePrefix),
                                                       New<TrackJobSerializer>(std::move(factory))))
{
    // This subscription is what carries restored events from the inner storage to
    // OnTrackEventsLoaded. It needs _storage, which the initializer list has already created.
    _storage->OnJobLoaded.AddForEventLifetime(this, &PreferencesTrackStorage::Loaded);
}

void PreferencesTrackStorage::Loaded(const JobEventArgs<TrackEventPtr>& args)
{
    // A null job is dropped, and no arguments are built when nobody listens.
    if (args.Job && OnTrackEventsLoaded.HasListeners())
        OnTrackEventsLoaded.Raise(TrackEventEventArgs{args.Job});
}

} // namespace Corvane::Services::Track
