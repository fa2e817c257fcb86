#include "Packages/CorvaneServices/Log/VskDependencyServicesLog.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneServices/Log/BatchedLogService.h"
#include "Packages/CorvaneServices/Storage/FileJobStorage.h"

namespace Corvane::Services {

using Core::Vsk;

void VskDependencyServicesLog::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<BatchLogSettings>([](Vsk::Initializer&) { return std::make_shared<BatchLogSettings>(); });
    vskBuilder.SetFactory<PerformanceBatchLogSettings>(
        [](Vsk::Initializer&) { return std::make_shared<PerformanceBatchLogSettings>(); });
    vskBuilder.SetFactory<EncoderBase>(
        [](Vsk::Initializer&) -> std::shared_ptr<EncoderBase> { return New<EncoderHttpUtility>(); });
    vskBuilder.SetFactory<BatchedLogService>([](Vsk::Initializer& vsk) {
        const auto client = vsk.Get<ServiceClientBase>();
        const std::shared_ptr<Core::BatcherSettings> logSettings = vsk.Get<BatchLogSettings>();
        const std::shared_ptr<Core::BatcherSettings> performanceSettings = vsk.Get<PerformanceBatchLogSettings>();
        const auto prefs = vsk.Get<Core::PreferencesBase>();
        const auto dispatcher = vsk.Get<Core::ThreadDispatcherBase>();
        const auto device = vsk.Get<Core::DeviceInfoBase>();
        const std::string root = device ? device->PersistentDataPath() : std::string();
        std::shared_ptr<IBatchedJobStorage<LogEntry>> logStorage;
        std::shared_ptr<IBatchedJobStorage<LogEntry>> queueStorage;
        if (prefs && dispatcher && !root.empty()) {
            logStorage = New<FileJobStorage<LogEntry>>(dispatcher, "logCalls", root + "/logCalls", "LogCalls",
                                                       logSettings, New<LogJobSerializer>());
            queueStorage = New<FileJobStorage<LogEntry>>(dispatcher, "logCalls", root + "/queuedCalls", "LogCalls",
                                                         logSettings, New<LogJobSerializer>());
        }
        auto direct = New<LogService>(client, client ? client->Settings() : nullptr, device, vsk.Get<EncoderBase>(),
                                      queueStorage);
        return New<BatchedLogService>(std::move(direct), vsk.Get<Core::IHeartBeat>(), logSettings, performanceSettings,
                                      logStorage, queueStorage, nullptr);
    });
    vskBuilder.SetFactory<LogServiceBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<LogServiceBase> { return vsk.Get<BatchedLogService>(); });
}

} // namespace Corvane::Services
