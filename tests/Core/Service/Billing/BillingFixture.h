#pragma once

#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/UploadFileRequest.h"
#include "Core/Service/Billing/MobileBillingService.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Support/PlatformTest.h"
#include "sandbox/Plugins/BillingPlugin.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/GameWebApi.h"
#include "tests/Support/TemporaryFolder.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// The game's web client, answered in process by the sandbox's web API: the request is handled one frame after it
/// was sent, and its reply arrives a frame later, as over a network.
class SandboxWebService final : public IWebService
{
public:
    SandboxWebService(Sandbox::GameWebApi& api, std::string token) : _api(api), _token(std::move(token)) {}

    void Send(Request request, ReplyReader read, FailureCallback onFailure) override;
    void UploadFileAsync(std::shared_ptr<UploadFileRequest>, std::function<void(bool)>,
                         FailureCallback onFailure) override
    {
        onFailure(WebError());
    }
    void SetWebToken(std::string token) override { _token = std::move(token); }
    std::string GetHttpHost() const override { return "http://127.0.0.1"; }
    void SetExperimentsInfo(const std::optional<ExperimentVariants>&) override {}

private:
    Sandbox::GameWebApi& _api;
    std::string _token;
};

class RecordingRemoteLogger final : public Kvr::RemoteLogging::IRemoteLogger
{
public:
    std::shared_ptr<Kvr::RemoteLogging::RemoteLoggerConfig> LoggerConfig() const override { return nullptr; }
    void SetLoggerConfig(std::shared_ptr<Kvr::RemoteLogging::RemoteLoggerConfig>) override {}
    void Log(Kvr::RemoteLogging::RemoteLogLevel, Kvr::RemoteLogging::RemoteLogEvent event) override
    {
        Events.push_back(std::move(event));
    }

    std::vector<Kvr::RemoteLogging::RemoteLogEvent> Events;
};

class RecordingCrashReports final : public ICrashReportService
{
public:
    void SetUser(const std::string&) override {}
    void SetAppVersion(const std::string&) override {}
    void Log(Kvr::Logging::LogLevel, const std::string&) override {}
    void LogException(std::exception_ptr exception) override;

    std::vector<std::string> Reports;
};

class RecordingTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }

    std::vector<AnalyticsEvent> Events;
};

/// One player's device with the game's billing service over the stand-in billing plug-in, the sandbox's web API
/// verifying each receipt. A restart rebuilds everything in memory; the preferences, the plug-in's store file and
/// the sandbox's accounts stay.
class BillingFixture : public PlatformTest
{
protected:
    static constexpr const char* Chips = "com.merrowin.quadrel.chips2";
    static constexpr const char* OtherChips = "com.merrowin.quadrel.chips1";
    /// Still sold by the store, but no longer by the game's server.
    static constexpr const char* RetiredChips = "com.merrowin.quadrel.chips0";
    static constexpr std::int64_t ChipsAmount = 120'000;

    BillingFixture();
    ~BillingFixture() override;

    void Start();
    /// The app dies where it stands and is opened again.
    void Restart();
    /// Another player signs in on another device, with its own store and preferences, against the same server.
    void SwitchToAnotherDevice();
    void Buy(const std::string& productId);
    /// Runs frames until the library has gone quiet: nothing queued, validating or waiting to be finished.
    void Settle(Runtime::TimeSpan limit = Runtime::TimeSpan::FromSeconds(60));
    std::int64_t SandboxChips() const;
    /// Flushes the game's log and gives every text that a log line, a remote log entry, a crash report or a
    /// tracking event carried.
    std::vector<std::string> ObservableTexts();

    TemporaryFolder _folder;
    /// The folder of the device in hand, under `_folder`.
    std::filesystem::path _device = _folder.Path() / "device-1";
    Sandbox::State _sandbox;
    std::unique_ptr<Sandbox::GameWebApi> _api;
    std::int64_t _uid = 0;
    std::shared_ptr<SandboxWebService> _web;
    std::shared_ptr<Corvane::Core::InMemoryPreferences> _preferences = New<Corvane::Core::InMemoryPreferences>();
    std::shared_ptr<ProductsData> _products = New<ProductsData>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<RecordingRemoteLogger> _remote = New<RecordingRemoteLogger>();
    std::shared_ptr<RecordingCrashReports> _crashes = New<RecordingCrashReports>();
    std::shared_ptr<RecordingTracking> _tracking = New<RecordingTracking>();
    std::unique_ptr<Sandbox::BillingPlugin> _billing;
    std::shared_ptr<MobileBillingService> _service;

    /// What the callers of `Buy` heard, in order.
    std::vector<BillingResult> _successes;
    std::vector<BillingStatus> _failures;
    /// The completions that the service announced as awaited by nobody, by product.
    std::vector<std::string> _unawaited;
    /// Every completion that the library announced, receipts included, for the tests that look for them.
    std::vector<Corvane::Payments::IAP::PurchaseCompleteEventArgs> _completed;

private:
    std::mutex _linesMutex;
    std::vector<std::string> _lines;
    Runtime::Subscription _logSubscription;
    Runtime::Subscription _console;
    bool _logging = false;
};

} // namespace Quadrel::Core::Testing
