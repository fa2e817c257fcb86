/*
 * Wires the tracking services together by giving the container one factory per type; a factory
 * asks the initializer for its collaborators by type instead of holding them itself.
 * `TrackSettings` sits at the root: it is filled from the batch settings builder, the core
 * settings and the device, and the app-load id, the transparency, the direct client, the lanes and
 * the heartbeat then read it. The direct client comes next, since the lane storages need its call
 * factory, and the batched service is assembled on top of both. Requests must keep running in that
 * direction, because a factory that asks for something built from itself would go round in a
 * circle.
 */
#include "Packages/CorvaneTrack/VskDependencyServicesTrack.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Net/NetStatusBase.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneTrack/BatchedTrackService.h"
#include "Packages/CorvaneTrack/ITrackCallPriorityResolver.h"
#include "Packages/CorvaneTrack/TrackAppLoadIdProvider.h"
#include "Packages/CorvaneTrack/TrackAppTransparencyProvider.h"
#include "Packages/CorvaneTrack/TrackCallPriorityResolver.h"
#include "Packages/CorvaneTrack/TrackHeartbeat.h"
#include "Packages/CorvaneTrack/TrackServiceJson.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

namespace Corvane::Services::Track {

using Core::Vsk;

namespace {

/// The base address of the maker's internal service host, for the allow list of trace mode.
std::string InternalServiceUrl()
{
    // Used when the host has no settings service, and also handed to `GetString` as the value to
    // go with the setting's name.
    constexpr std::string_view Fallback = "https://localhost:8444/";
    if (const auto settings = Platform::Find<Platform::Settings>())
        return settings->GetString(std::string(AddPlayerToAllowListRequester::BaseRequestUrlSetting),
                                   std::string(Fallback));
    return std::string(Fallback);
}

/// A lane's storage, or none when the package keeps its lanes in memory.
template <class Make> std::shared_ptr<IBatchedTrackStorage> LaneStorage(Vsk::Initializer& vsk, Make make)
{
    // Missing settings and an empty path both end in no storage. The path is empty when there was
    // no device to ask for a data folder, so a host without `DeviceInfoBase` gets memory lanes
    // without any further switch.
    const auto settings = vsk.Get<TrackSettings>();
    if (!settings || settings->StoragePath.empty())
        return nullptr;
    // `make` alone decides which lane is opened; the thread dispatcher, call factory, folder and
    // batch settings are the same for all three. The batch settings are dereferenced here, so
    // settings with a storage path must also carry them.
    return make(vsk.Get<Core::ThreadDispatcherBase>(), vsk.Get<TrackServiceJson>()->GetTrackCallFactory(),
                settings->StoragePath, *settings->BatchedTrackSettings);
}

} // namespace

// Each factory that reads `TrackSettings` copes with its absence: the app version becomes empty,
// server mode is off, the lanes stay in memory, the remote configuration uses Production and the
// heartbeat runs at 60 seconds. Keep such a fallback when adding a factory that reads the
// settings.
void VskDependencyServicesTrack::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<TrackSettings>([](Vsk::Initializer& vsk) {
        TrackSettings::Builder builder;
        builder.TrackHeartbeatIntervalSecs = 60;
        builder.AppVersion = vsk.Get<Core::VskSettings>()->AppVersion();
        // Takes the builder, not `BatchedTrackSettings`: the factory for that type reads
        // `TrackSettings`, so asking for it here would be circular.
        builder.BatchedTrackSettings = *vsk.Get<BatchedTrackSettingsBuilder>();
        const auto device = vsk.Get<Core::DeviceInfoBase>();
        // The device is optional here, unlike the core settings and the batch builder, which are
        // dereferenced unchecked and have to be registered.
        builder.StoragePath = device ? device->PersistentDataPath() : std::string();
        return builder.Build();
    });
    vskBuilder.SetFactory<TrackHooks>([](Vsk::Initializer&) { return New<TrackHooks>(); });
    vskBuilder.SetFactory<TrackAppLoadIdProviderBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<TrackAppLoadIdProviderBase> {
            const auto settings = vsk.Get<TrackSettings>();
            return New<TrackAppLoadIdProvider>(vsk.Get<Core::PreferencesBase>(), vsk.Get<ServiceClientBase>(),
                                               vsk.Get<TrackHooks>(), vsk.Get<Core::DeviceInfoBase>(),
                                               settings ? settings->AppVersion : std::string(),
                                               settings && settings->InitializeForServer);
        });
    vskBuilder.SetFactory<TrackAppTransparencyProviderBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<TrackAppTransparencyProviderBase> {
            const auto settings = vsk.Get<TrackSettings>();
            return New<TrackAppTransparencyProvider>(vsk.Get<Core::PreferencesBase>(), vsk.Get<Core::DeviceInfoBase>(),
                                                     settings && settings->InitializeForServer);
        });
    vskBuilder.SetFactory<TrackServiceJson>([](Vsk::Initializer& vsk) {
        const auto settings = vsk.Get<TrackSettings>();
        return New<TrackServiceJson>(vsk.Get<ServiceClientBase>(), vsk.Get<TrackAppLoadIdProviderBase>(),
                                     vsk.Get<TrackHooks>(), vsk.Get<Core::DeviceInfoBase>(),
                                     settings ? settings->StandardPropsStrategy : nullptr,
                                     vsk.Get<TrackAppTransparencyProviderBase>(), vsk.Get<BatchedTrackSettings>());
    });
    // Hands out the object held by the tracking settings, so the direct client, the batched
    // service and the lanes work from the same batch limits.
    vskBuilder.SetFactory<BatchedTrackSettings>([](Vsk::Initializer& vsk) {
        const auto settings = vsk.Get<TrackSettings>();
        return settings ? settings->BatchedTrackSettings : nullptr;
    });
    vskBuilder.SetFactory<BatchedTrackSettingsBuilder>(
        [](Vsk::Initializer&) { return std::make_shared<BatchedTrackSettingsBuilder>(); });
    vskBuilder.SetFactory<AutoCollectedEventsRemoteConfigProvider>([](Vsk::Initializer& vsk) {
        const auto settings = vsk.Get<TrackSettings>();
        return New<AutoCollectedEventsRemoteConfigProvider>(
            vsk.Get<DravexServiceBase>(), vsk.Get<Core::PreferencesBase>(), vsk.Get<Core::DeviceInfoBase>(),
            vsk.Get<Core::VskSettings>()->AppVersion(),
            settings ? settings->DravexEnvironment : DravexEnvironment::Production);
    });
    vskBuilder.SetFactory<ITrackCallPriorityResolver>(
        [](Vsk::Initializer&) -> std::shared_ptr<ITrackCallPriorityResolver> {
            return New<TrackCallPriorityResolver>();
        });
    vskBuilder.SetFactory<BatchedTrackService>([](Vsk::Initializer& vsk) {
        // The resolver is captured by value in the callback below, which keeps it alive as long as
        // the service holds that callback.
        const auto resolver = vsk.Get<ITrackCallPriorityResolver>();
        // The three storages share one pointer type, so the compiler would accept them in any
        // order; they have to stay normal, high priority, semi-structured.
        return New<BatchedTrackService>(
            vsk.Get<TrackServiceJson>(), vsk.Get<ServiceClientBase>(), vsk.Get<Core::NetStatusBase>(),
            vsk.Get<Core::IHeartBeat>(), vsk.Get<BatchedTrackSettings>(),
            LaneStorage(vsk, &FileTrackStorage::NormalPriority), LaneStorage(vsk, &FileTrackStorage::HighPriority),
            LaneStorage(vsk, &FileTrackStorage::SemiStructuredEvent),
            [resolver](const TrackCallBase& call) { return resolver->IsHighPriorityTrackCall(call); },
            vsk.Get<TrackAppLoadIdProviderBase>(), vsk.Get<TrackHooks>(), vsk.Get<TrackAppTransparencyProviderBase>(),
            vsk.Get<AutoCollectedEventsRemoteConfigProvider>(), InternalServiceUrl());
    });
    // This factory and the next forward to the concrete type instead of constructing a service. A
    // second instance would have lanes of its own over the same storage folder.
    vskBuilder.SetFactory<BatchedTrackServiceBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<BatchedTrackServiceBase> {
            return vsk.Get<BatchedTrackService>();
        });
    vskBuilder.SetFactory<TrackServiceBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<TrackServiceBase> { return vsk.Get<BatchedTrackService>(); });
    vskBuilder.SetFactory<TrackHeartbeatSettings>([](Vsk::Initializer& vsk) {
        const auto settings = vsk.Get<TrackSettings>();
        // The 60 here repeats the interval set in the `TrackSettings` factory and applies only
        // when there are no settings at all.
        return TrackHeartbeatSettings::Build(
            {TimeSpan::FromSeconds(settings ? settings->TrackHeartbeatIntervalSecs : 60),
             settings && settings->InitializeForServer});
    });
    vskBuilder.SetFactory<TrackHeartbeatBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<TrackHeartbeatBase> {
        return New<TrackHeartbeat>(vsk.Get<BatchedTrackServiceBase>(), vsk.Get<Core::IHeartBeat>(),
                                   vsk.Get<TrackHooks>(), vsk.Get<ServiceClientBase>(),
                                   vsk.Get<TrackHeartbeatSettings>());
    });
}

} // namespace Corvane::Services::Track
