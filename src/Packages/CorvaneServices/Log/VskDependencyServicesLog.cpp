/*
 * Wires the remote log into the dependency container and implements the builder of its settings.
 * Init registers factories that build a direct sender, wrap it in the batched service and offer
 * that service under the general log service type. The logger's appender is then built on this
 * general type, so records from the logger take the batched path too. A decorator connects the
 * finished appender to the logger's configuration and undoes this on disposal.
 */
#include "Packages/CorvaneServices/Log/VskDependencyServicesLog.h"

#include "Packages/CorvaneServices/Log/BatchedLogService.h"
#include "Packages/CorvaneServices/Log/EncoderHttpUtility.h"
#include "Packages/CorvaneServices/Log/EntryModifiersWrapper.h"
#include "Packages/CorvaneServices/Log/LogJobSerializer.h"
#include "Packages/CorvaneServices/Log/LogServiceAppender.h"
#include "Packages/CorvaneServices/Log/LogSettings.h"
#include "Packages/CorvaneServices/Storage/FileJobStorage.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Logging/Config.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Services {

using Core::Vsk;

const std::vector<std::string> VskDependencyServicesLog::FeatureInfo::FeatureDependencies{"ServicesCommon"};

// Without a device the check fails and StoragePath keeps its default value; construction itself
// still completes.
LogSettings::Builder::Builder(const std::shared_ptr<Core::DeviceInfoBase>& deviceInfo)
{
    if (Core::Preconditions::NotNull(deviceInfo, "deviceInfo"))
        StoragePath = deviceInfo->PersistentDataPath();
}

LogSettings::Builder::Builder(const LogSettings& settings) : Builder(settings._values) {}

// The builder is const here and hands itself to the new settings, so one builder can build several
// times and each call gives a separate object.
std::shared_ptr<LogSettings> LogSettings::Builder::Build() const
{
    return std::shared_ptr<LogSettings>(new LogSettings(*this));
}

void VskDependencyServicesLog::Init(Vsk::Builder& vskBuilder)
{
    // The ordinary and the performance batches have a settings type each, because the container
    // looks things up by type; both later reach the batched service as plain BatcherSettings.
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
        // An empty root stands for "no data folder" and turns file storage off below.
        const std::string root = device ? device->PersistentDataPath() : std::string();
        std::shared_ptr<IBatchedJobStorage<LogEntry>> logStorage;
        std::shared_ptr<IBatchedJobStorage<LogEntry>> queueStorage;
        // When a dependency or the data folder is lacking, both storage pointers stay null and are
        // passed on as null. Otherwise the two storages get the same names and settings and differ
        // in their directory alone, which is what keeps their entries apart.
        if (prefs && dispatcher && !root.empty()) {
            logStorage = New<FileJobStorage<LogEntry>>(dispatcher, "logCalls", root + "/logCalls", "LogCalls",
                                                       logSettings, New<LogJobSerializer>());
            queueStorage = New<FileJobStorage<LogEntry>>(dispatcher, "logCalls", root + "/queuedCalls", "LogCalls",
                                                         logSettings, New<LogJobSerializer>());
        }
        // The direct sender gets the same queueStorage object as the batched service around it, so
        // both work on one queue and must not be given separate instances.
        auto direct = New<LogService>(client, client ? client->Settings() : nullptr, device, vsk.Get<EncoderBase>(),
                                      queueStorage);
        return New<BatchedLogService>(std::move(direct), vsk.Get<Core::IHeartBeat>(), logSettings, performanceSettings,
                                      logStorage, queueStorage, nullptr);
    });
    // Whoever asks for the base type gets the container's batched service, not the direct sender.
    vskBuilder.SetFactory<LogServiceBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<LogServiceBase> { return vsk.Get<BatchedLogService>(); });
    vskBuilder.SetFactory<LogSettings>(
        [](Vsk::Initializer& vsk) { return LogSettings::Builder(vsk.Get<Core::DeviceInfoBase>()).Build(); });
    vskBuilder.SetFactory<Core::VLogger::LogSampler>([](Vsk::Initializer& vsk) {
        return std::make_shared<Core::VLogger::LogSampler>(
            static_cast<float>(vsk.Get<LogSettings>()->SplunkLoggingSampleRate()), false);
    });
    vskBuilder.SetFactory<EntryModifiersWrapper>([](Vsk::Initializer&) { return New<EntryModifiersWrapper>(); });
    vskBuilder.SetFactory<LogServiceAppender>([](Vsk::Initializer& vsk) {
        return New<LogServiceAppender>(vsk.Get<Core::VLogger::LogSampler>(), vsk.Get<LogServiceBase>(),
                                       vsk.Get<Core::DeviceInfoBase>(), vsk.Get<EntryModifiersWrapper>()->Modifiers,
                                       vsk.Get<Core::ThreadDispatcherBase>());
    });
    // Once built, the appender becomes the logger's output "splunk" for the configured records, until the
    // container is disposed.
    vskBuilder.AddDecorator<LogServiceAppender>(
        [](Vsk::Initializer& vsk, std::shared_ptr<LogServiceAppender> appender) {
            // With logging switched off, the appender is returned as built: nothing is registered,
            // and no disposal step is needed.
            const auto settings = vsk.Get<LogSettings>();
            if (!appender || !settings->SplunkLoggingEnabled())
                return appender;
            using Core::VLogger::Config;
            Config::RegisterAppender(std::string(LogServiceAppender::AppenderName), appender);
            // Without a match pattern the rule stays null: the appender is registered under its
            // name, but no rule added here routes records to it.
            Config::LogConfigPtr rule;
            if (settings->SplunkLoggingMatchPattern()) {
                rule = std::make_shared<const Config::LogConfig>(
                    true, settings->SplunkLoggingLevel(), *settings->SplunkLoggingMatchPattern(),
                    std::vector<std::string>{std::string(LogServiceAppender::AppenderName)}, std::nullopt, true);
                if (const auto current = Config::Current())
                    current->AddLogConfig(rule);
            }
            // The lambda keeps its own shared pointer to the rule, so removal is given the very
            // object that was added. The rule goes first and the appender after it, so that no
            // rule of ours still names an unregistered appender.
            vsk.OnDispose<LogServiceAppender>([rule] {
                if (rule)
                    if (const auto current = Config::Current())
                        current->RemoveLogConfig(rule);
                Config::UnRegisterAppender(std::string(LogServiceAppender::AppenderName));
            });
            return appender;
        });
}

} // namespace Corvane::Services
