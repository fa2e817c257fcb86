#pragma once

#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Metrics::Analytics {
class AnalyticsServiceBase;
}

namespace Quadrel::Core {

class IApplicationEventHandler;
class ICorvanePackageProvider;
class IDeviceIdProviderService;
class ILocalTrackingService;
class IPrefs;
class IRemoteLayer;
class UserModel;

/// What the analytics event service reads and listens to.
struct VTrackAnalyticsServices
{
    std::shared_ptr<ICorvanePackageProvider> Corvane;
    std::shared_ptr<IApplicationEventHandler> AppEvents;
    std::shared_ptr<IRemoteLayer> RemoteLayer;
    std::shared_ptr<ILocalTrackingService> LocalTracking;
    std::shared_ptr<UserModel> User;
    std::shared_ptr<IPrefs> Prefs;
    std::shared_ptr<IDeviceIdProviderService> DeviceIds;
    int BuildNumber = 0;
    /// The 16 bytes of a new random GUID; a test gives fixed ones.
    std::function<std::string()> NewGuidBytes;
};

/// Turns the game's analytics events into counts of the kit's batched track service, and owns the analytics
/// session id that they carry: a new one at every game-server connection, the dropped one again when the same user
/// comes back within a minute. Sends the device's association with the player once per install, and tells the
/// automatic analytics service of the app's start, pauses and end and of the player's demographics.
class VTrackAnalyticsService final : public ITrackService, public IClearable
{
public:
    static constexpr std::string_view SessionDataKey = "sessionData";
    static constexpr std::string_view DeviceMappingKey = "PrefKeyDeviceMapping";
    /// A reconnection sooner than this after a drop continues the dropped session.
    static constexpr TimeSpan SessionResumeWindow = TimeSpan::FromSeconds(60);
    /// The social-network id of the studio's own accounts, which the device association names.
    static constexpr std::int64_t StudioNetworkId = 48;

    explicit VTrackAnalyticsService(VTrackAnalyticsServices services);
    ~VTrackAnalyticsService() override;

    void Track(AnalyticsEvent event) override;
    void Clear() override {}
    /// Stops listening to the sign-in and to the app's pause; the connection listeners stay.
    void Dispose();

    /// An analytics session id made of a GUID's bytes: their Base64 text without its signs and padding.
    static std::string SessionIdOf(std::string_view guidBytes);

private:
    void OnConnected();
    void OnDisconnected();
    void OnCorvaneAuthenticated();
    void OnApplicationPause(bool paused);
    void FillDemographic();
    std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsServiceBase> Analytics() const;
    void SendDeviceMapping();
    void TrackConnection(std::string kingdom, std::string phylum, std::string className);

    VTrackAnalyticsServices _services;
    bool _deviceMappingDone = false;
    bool _inBackground = false;
    /// Whether a connection is up since the last drop was recorded.
    bool _connected = false;
    /// The kit's sign-in and the app's pause and quit, until disposed.
    Runtime::Subscriptions _listeners;
    /// The game server's connection, for the service's life.
    Runtime::Subscriptions _connection;
};

} // namespace Quadrel::Core
