/*
 * Builds one remote logger from the Corvane services, the device information and the build's
 * version and number, then registers it under two interfaces: directly, and wrapped in a socket
 * log that forwards to the same object. Both services must already be in the locator. The six
 * contexts named here start at `Info`.
 */
#include "Core/Logging/RemoteLogging.h"

#include "Core/Model/BuildInfo.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Packages/KvrRemoteLogger/RemoteLogger.h"
#include "Packages/KvrRemoteLogger/SocketRemoteLog.h"

namespace Quadrel::Core {

using namespace Kvr::RemoteLogging;

namespace {

RemoteLogLevels DefaultLevels()
{
    RemoteLogLevels levels;
    for (const char* context : {"login", "socket", "admon", "purchase", "addressable_download", "partner_campaign"})
        levels.emplace(context, RemoteLogLevel::Info);
    return levels;
}

} // namespace

void RegisterRemoteLogger(Pellacor::ServiceLocating::IServiceLocator& common)
{
    const auto corvane = common.Get<ICorvaneService>();
    // A build number that cannot be parsed reaches the logger as "0", because
    // `BuildInfo::BuildNumber` falls back to zero.
    const auto logger = New<RemoteLogger>(corvane->LogService(), corvane->ServicesCommon(), corvane->ServicesSettings(),
                                          corvane->LogServiceAppender(), common.Get<TarvoDeviceInfo>(),
                                          BuildInfo::Version(), std::to_string(BuildInfo::BuildNumber()));
    common.Add<IRemoteLogger>(logger);
    logger->SetLoggerConfig(New<RemoteLoggerConfig>(DefaultLevels(), corvane->Preferences()));
    common.Add<Kvr::Network::IRemoteLogger>(New<SocketRemoteLog>(logger));
}

} // namespace Quadrel::Core
