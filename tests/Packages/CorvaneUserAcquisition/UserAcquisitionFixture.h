/*
 * Wires a real UATracker and AppsFlyerTrackerStrategy to fakes that answer from a script or record
 * what they receive. The fakes are fixture members held by shared pointer, so the code under test
 * and the test look at the same objects. The Make functions read those members when called, so a
 * test that replaces one must do so before building anything on it. Experiment answers are posted
 * to the main loop and need it to run, while the other fake calls return finished tasks.
 */
#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneServices/Log/LogServiceBase.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerTrackerStrategy.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapper.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/TrackServiceBase.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/VTrackTaxonomy.h"
#include "Packages/CorvaneUserAcquisition/Tracker.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Packages/CorvaneUserAcquisition/UARemoteConfigProvider.h"
#include "Packages/CorvaneUserAcquisition/UATracker.h"
#include "Platform/Host/Services.h"
#include "sandbox/Plugins/AttributionSdk.h"
#include "tests/Support/LoopTest.h"

#include <deque>
#include <map>

namespace UserAcquisitionTesting {

using namespace Corvane::Metrics::UserAcquisition;
namespace Services = Corvane::Services;

/// Answers assignments from a script per experiment; an experiment without one is refused by the service.
class FakeDravex final : public Services::DravexServiceBase
{
public:
    /// Each request takes the next answer; the last one stays.
    std::map<std::string, std::deque<std::optional<Services::StringMap>>> Answers;
    // Counted before the script is looked up, so refused requests are included.
    std::map<std::string, int> Asked;

    // Answers queue up in call order. A nullopt scripts a refusal that, unlike a missing script,
    // can be followed by a success.
    void Answer(const std::string& experiment, std::optional<Services::StringMap> variables)
    {
        Answers[experiment].push_back(std::move(variables));
    }

    Task<Services::AssignmentsResult> Assignments(Services::DravexAssignmentsQuery query) override
    {
        // Only the first experiment of a query is answered. A query without experiments is counted
        // under the empty name.
        const std::string experiment = query.Experiments.empty() ? std::string() : query.Experiments.front();
        ++Asked[experiment];
        // Indexing creates an empty script for an unknown experiment, which leaves variables unset
        // and so leads to the refusal below.
        auto& script = Answers[experiment];
        std::optional<Services::StringMap> variables;
        if (!script.empty()) {
            // Copied rather than moved, because the last answer must remain for later requests.
            // With A and B scripted, four requests receive A, B, B and B.
            variables = script.front();
            if (script.size() > 1)
                script.pop_front();
        }
        // Like the service, it answers on a later frame.
        const TaskCompletionSource<Services::AssignmentsResult> answer;
        // Everything is captured by value, since the locals are gone when the loop runs this. The
        // answer was chosen at request time, so a later call to Answer does not alter a request
        // already under way. The captured copy of the source completes the task returned below.
        MainLoop::Post([answer, experiment, variables] {
            if (!variables) {
                answer.SetResult(Services::AssignmentsResult(
                    std::make_shared<const Corvane::Core::ErrorInfo<Services::DravexServiceError>>(
                        Services::DravexServiceError::ClientTimeout, std::string("timed out"))));
                // Without this return the same task would be given a second result.
                return;
            }
            Services::AssignmentsResult::Map entries;
            entries.emplace(experiment,
                            Services::DravexAssignmentResult(experiment, "variant", variables, std::nullopt));
            answer.SetResult(Services::AssignmentsResult(std::move(entries)));
        });
        return answer.GetTask();
    }

    Task<Services::LogEventsResult> LogEvents(std::vector<std::optional<Services::DravexEvent>>,
                                              std::optional<Services::Vyid>, Services::DravexEnvironment,
                                              std::optional<std::string>) override
    {
        // Logged events succeed with an empty result map and are not recorded.
        return Task<Services::LogEventsResult>::FromResult(Services::LogEventsResult(Services::LogEventsResult::Map()));
    }
};

/// Records the entries of the remote log.
class FakeLogService final : public Services::LogServiceBase
{
public:
    // Each level with its entry, filled only by the overload of Log that takes a single entry.
    std::vector<std::pair<std::string, Corvane::Core::VariantMap>> Entries;

    Task<Corvane::Core::Result<>> Log(std::string level, Corvane::Core::VariantMap entry) override
    {
        Entries.emplace_back(std::move(level), std::move(entry));
        return Task<Corvane::Core::Result<>>::FromResult(Corvane::Core::Result<>::Success());
    }
    // Batches and performance metrics end as cancelled tasks and leave no trace in Entries, so a
    // test that inspects the log sees single entries only.
    Task<Services::LogBatchResult> Log(std::vector<Services::LogEntry>,
                                       std::optional<Corvane::Core::VariantMap>) override
    {
        return Task<Services::LogBatchResult>::Canceled();
    }
    Task<Corvane::Core::Result<>> LogPerformance(std::shared_ptr<const Services::IPerformanceMetric>) override
    {
        return Task<Corvane::Core::Result<>>::Canceled();
    }
    Task<Services::LogBatchResult> LogPerformance(Services::MetricList) override
    {
        return Task<Services::LogBatchResult>::Canceled();
    }
    /// The messages sent, in order.
    std::vector<std::string> Messages() const
    {
        // Precondition: every recorded entry holds a text under "message", because both lookups
        // are dereferenced directly.
        std::vector<std::string> messages;
        for (const auto& [level, entry] : Entries)
            messages.push_back(*entry.Find("message")->AsString());
        return messages;
    }

protected:
    void Dispose(bool) override {}
};

/// The tracking service as the package sees it: fixed identities, recorded events.
class FakeTrackFacade final : public ExternalFacades::TrackServiceBase
{
public:
    // The identities are public so that a test can change or clear them. This value lies in the
    // lower range that IsValidVyid accepts.
    std::optional<std::string> Vyid = "20000000123";
    std::optional<std::string> PlayerId = "77";
    std::optional<std::int64_t> AppLoadId = 4001;
    std::vector<Corvane::Services::Track::TrackEventPtr> Events;

    using TrackServiceBase::LogConversionValue;
    using TrackServiceBase::LogIosAdNetworkAttributionRegistration;
    using TrackServiceBase::LogIosAppTrackingTransparencyConsent;

    // The using declarations above keep the base class overloads callable, which overrides of the
    // same name would otherwise hide.
    Task<Corvane::Core::Result<>> LogConversionValue(int, ExternalFacades::IosCoarseValue, bool, int,
                                                     std::string) override
    {
        return Succeeded();
    }
    Task<Corvane::Core::Result<>> LogIosAdNetworkAttributionRegistration() override { return Succeeded(); }
    Task<Corvane::Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string, std::string) override
    {
        return Succeeded();
    }
    Task<Corvane::Core::Result<>> LogIosAppTrackingTransparencyConsent(std::string) override { return Succeeded(); }
    // The return type has no empty state, so a cleared AppLoadId is reported as the smallest
    // 64-bit value.
    std::int64_t CurrentAppLoadId() override { return AppLoadId.value_or(std::numeric_limits<std::int64_t>::min()); }
    std::optional<std::string> CurrentVyid() override { return Vyid; }
    std::optional<std::string> CurrentPlayerId() override { return PlayerId; }
    // Taxonomy events succeed without being kept; Events holds only what arrives through
    // LogTrackEvent.
    Task<Corvane::Core::Result<>> LogEvent(const ExternalFacades::VTrackTaxonomy&) override { return Succeeded(); }
    Task<Corvane::Core::Result<>> LogTrackEvent(Corvane::Services::Track::TrackEventPtr trackEvent) override
    {
        Events.push_back(std::move(trackEvent));
        return Succeeded();
    }

private:
    static Task<Corvane::Core::Result<>> Succeeded()
    {
        return Task<Corvane::Core::Result<>>::FromResult(Corvane::Core::Result<>::Success());
    }
};

/// The package over the stand-in SDK, a scripted experiment service and in-memory preferences.
class UserAcquisitionTest : public LoopTest
{
protected:
    // Member initialisers run before this body, so Sdk already exists when it is registered. A
    // test that assigns a new Sdk has to register it again.
    UserAcquisitionTest() { Platform::Provide<IAttributionSdk>(Sdk); }

    // Only the queue size varies between callers. The remaining fields are set on the builder
    // because Build produces the finished settings.
    std::shared_ptr<AppsFlyerSettings> MakeSettings(int queueSize = 500) const
    {
        AppsFlyerSettings::Builder builder("Rk7PqWm2TdVn8HxYc3LbNf", "", false, queueSize, true);
        builder.CorvaneGameId = "1234567";
        builder.GameBundleVersion = "310";
        builder.OneLinkTemplateID = "Qjus";
        return builder.Build();
    }

    // Each strategy gets its own compliance provider and wrapper over the shared Dravex and Prefs.
    // Null settings select the defaults of MakeSettings.
    std::shared_ptr<AppsFlyerTrackerStrategy> MakeStrategy(std::shared_ptr<AppsFlyerSettings> settings = nullptr)
    {
        const auto compliance = New<UAComplianceRemoteConfigProvider>(
            Dravex, Prefs, Services::DravexEnvironment::Production, Device, "310");
        return New<AppsFlyerTrackerStrategy>(Facade, Device, settings ? settings : MakeSettings(),
                                             New<AppsFlyerWrapper>(compliance));
    }

    // The version becomes the tracker's GameBundleVersion, which it compares with the stored one.
    // Passing "311" after a run with "310" therefore plays an update.
    std::shared_ptr<UATracker> MakeTracker(std::vector<std::shared_ptr<TrackerStrategyBase>> strategies,
                                           std::string version = "310")
    {
        UATrackerSettings::Builder builder;
        builder.GameBundleVersion = std::move(version);
        return New<UATracker>(Prefs, true, builder.Build(), Facade, Device, Dravex, std::move(strategies));
    }

    /// Remote debug logging on at `level`.
    std::shared_ptr<UALogger> MakeLogger(std::optional<std::string> level)
    {
        // Without a level no answer is scripted, so FakeDravex refuses the experiment and the
        // logger has to manage without a remote level.
        if (level)
            Dravex->Answer(std::string(UARemoteConfigProvider::ExperimentName),
                           Services::StringMap{{"debug_log_level", *level}});
        return New<UALogger>(
            New<UARemoteConfigProvider>(Dravex, Services::DravexEnvironment::Production, Device, "310"), Log, Device,
            "310");
    }

    // None of these members depends on another, so a test may replace them one by one to play a
    // new launch. Keeping Prefs carries stored values over, and keeping Dravex carries the scripts
    // and request counts.
    std::shared_ptr<Sandbox::AttributionSdk> Sdk = New<Sandbox::AttributionSdk>();
    std::shared_ptr<FakeDravex> Dravex = New<FakeDravex>();
    std::shared_ptr<FakeLogService> Log = New<FakeLogService>();
    std::shared_ptr<FakeTrackFacade> Facade = New<FakeTrackFacade>();
    std::shared_ptr<Corvane::Core::InMemoryPreferences> Prefs = New<Corvane::Core::InMemoryPreferences>();
    std::shared_ptr<Corvane::Core::DeviceInfoDefault> Device = New<Corvane::Core::DeviceInfoDefault>();
};

} // namespace UserAcquisitionTesting
