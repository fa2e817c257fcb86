/*
 * Gives tests a kit whose packages are mostly absent, with three working parts that they can steer
 * or read. Code under test asks FakeCorvanePackages for a service and gets a base-class pointer,
 * while the test reaches the same object through the public Pins, Analytics and Net fields.
 * Settling a PIN or going offline there therefore shows up in code that took its pointer earlier.
 */
#pragma once

#include "Core/Service/Corvane/ICorvanePackageProvider.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Packages/CorvaneAnalytics/AnalyticsServiceBase.h"
#include "tests/Packages/CorvaneCore/FakeNetStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// The compliance PIN as the maker's cache answers it: the test settles `Answer` with a PIN, an error result, or an
/// exception for a broken wait.
class AnsweringPins final : public Corvane::Services::CompliancePinCacheBase
{
public:
    using Result = Corvane::Services::ComplianceResult<std::string>;
    // Each call gets the task of the same source, so a caller that asks before the test settles
    // Answer waits, and one that asks later has the result at once. The id is ignored.
    Task<Result> Get(std::optional<Corvane::Services::Pid>) override { return Answer.GetTask(); }
    TaskCompletionSource<Result> Answer;
};

/// The maker's analytics as far as the game logs its own records: each logged record's JSON text, in order.
class RecordingAnalytics final : public Corvane::Metrics::Analytics::AnalyticsServiceBase
{
public:
    using TrackEventResult = Corvane::Services::Track::TrackEventResult;

    std::optional<std::string> SessionId() override { return std::nullopt; }
    // This and the other calls that return true report success and leave no trace; the LogEvent
    // overloads alone write to Logged.
    bool OnAppStarted() override { return true; }
    bool OnAppShutdown() override { return true; }
    bool OnUserAuthenticated(const Corvane::Core::Snid&) override { return true; }
    bool OnSetGameLanguage(std::string_view, std::string_view) override { return true; }
    bool OnStartInteractive(std::optional<std::string_view>) override { return true; }
    bool OnStopInteractive() override { return true; }
    bool OnSuccessfulPurchase(const Corvane::Metrics::Analytics::TransactionInfo&, std::string_view, double,
                              std::string_view, double, double) override
    {
        return true;
    }
    bool OnRenewSession(bool) override { return true; }
    bool OnCrash(std::string_view) override { return true; }
    bool OnLevelUp(std::string_view) override { return true; }
    bool OnFtueCompleted() override { return true; }
    bool OnTutorialCompleted(std::string_view) override { return true; }
    bool OnUserRegistered(const Corvane::Core::Snid&) override { return true; }
    bool Count(std::string_view, std::int32_t, const Corvane::Metrics::Analytics::Parameters&) override { return true; }
    bool OnGameAction(std::string_view, std::int32_t, const Corvane::Metrics::Analytics::Parameters&) override
    {
        return true;
    }
    bool OnLocalNotificationScheduled(std::string_view, std::string_view, DateTime) override { return true; }
    bool OnLocalNotificationCanceled(std::string_view, std::string_view) override { return true; }
    bool OnLocalNotificationClicked(std::string_view, std::string_view) override { return true; }
    bool OnPushNotificationClicked(std::string_view) override { return true; }
    bool OnGameEconomyAction(const Corvane::Metrics::Analytics::GameEconomyAction&) override { return true; }
    Task<TrackEventResult> LogEvent(Corvane::Services::Track::TrackEventPtr trackEvent) override
    {
        // The name and the data are joined by one space, so an event named "spin" with the data
        // {"a":1} is kept as spin {"a":1}. A null event still adds an entry, an empty string, so
        // the number of entries matches the number of calls.
        Logged.push_back(trackEvent ? trackEvent->EventName + " " + trackEvent->SerializeData() : std::string());
        return Task<TrackEventResult>::FromResult(TrackEventResult::Success());
    }
    Task<TrackEventResult> LogEvent(const Corvane::Services::Track::VTrackEvent* trackEvent) override
    {
        // Converts and passes on to the overload above, which writes the entry, so an event is not
        // logged twice. A null pointer goes on as a null event and ends as an empty string.
        return LogEvent(trackEvent ? trackEvent->ToTrackEvent() : nullptr);
    }
    Task<TrackEventResult> LogEvent(std::optional<std::string>, std::string eventName,
                                    std::optional<Corvane::Core::VariantMap>) override
    {
        // Keeps the name alone; the first argument and the parameters are dropped, so entries from
        // this overload have no space and no JSON after the name.
        Logged.push_back(std::move(eventName));
        return Task<TrackEventResult>::FromResult(TrackEventResult::Success());
    }
    bool SetGamePhase(Corvane::Metrics::Analytics::GamePhase) override { return true; }
    bool SetUserData(std::optional<std::string_view>) override { return true; }
    bool OnAppPaused() override { return true; }
    bool OnAppResumed() override { return true; }
    bool OnHeartBeat() override { return true; }
    bool DoTrackFrameTime(double) override { return true; }

    std::vector<std::string> Logged;

protected:
    // Does nothing, so Logged can still be read after the service is disposed.
    void Dispose(bool) override {}
};

/// The kit's services with nothing in them but a PIN cache, an analytics service and a network status, which a test
/// may take offline.
class FakeCorvanePackages final : public ICorvanePackageProvider
{
public:
    // Hands out the one member event by reference, so handlers added through separate calls all
    // end up on it.
    Event<>& CorvaneAuthenticated() override { return _authenticated; }
    const std::string& AppId() const override { return _appId; }
    // A null pointer here and below means the kit lacks that service, so code run against this
    // fake has to check before it uses one.
    std::shared_ptr<Corvane::Services::ServiceClientBase> ServicesCommon() const override { return nullptr; }
    std::shared_ptr<Corvane::Core::ThreadDispatcherBase> ThreadDispatcher() const override { return nullptr; }
    std::shared_ptr<Corvane::Core::WebClientBase> WebClient() const override { return nullptr; }
    // Seen as the base class by callers, while the test switches the status through the concrete
    // Net.
    std::shared_ptr<Corvane::Core::NetStatusBase> NetStatus() const override { return Net; }
    std::shared_ptr<Corvane::Core::PreferencesBase> Preferences() const override { return nullptr; }
    std::shared_ptr<Corvane::Core::IHeartBeat> HeartBeat() const override { return nullptr; }
    std::shared_ptr<Corvane::Services::Track::TrackServiceBase> TrackService() const override { return nullptr; }
    // Returned by value, so unlike the pointers it cannot be null; callers get a default-built
    // one.
    Corvane::Services::Vyid Vyid() const override { return {}; }
    std::shared_ptr<Corvane::Services::ServicesSettings> ServicesSettings() const override { return nullptr; }
    std::shared_ptr<Corvane::Services::DravexServiceBase> DravexService() const override { return nullptr; }
    std::shared_ptr<Corvane::Services::MessagingServiceBase> MessagingService() const override { return nullptr; }
    // The same cache on each call, so one settled Answer reaches everyone who asked for it.
    std::shared_ptr<Corvane::Services::CompliancePinCacheBase> CompliancePinCache() const override { return Pins; }
    std::shared_ptr<Corvane::Services::Track::BatchedTrackServiceBase> BatchedTrackService() const override
    {
        return nullptr;
    }
    std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsServiceBase> AnalyticsService() const override
    {
        return Analytics;
    }
    std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsSettings> AnalyticsSettings() const override
    {
        return nullptr;
    }

    // Built together with the fake, so a test can prepare them before any code asks. They can also
    // be replaced or reset, which changes what later calls hand out but not the pointers already
    // taken.
    std::shared_ptr<AnsweringPins> Pins = New<AnsweringPins>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Corvane::Testing::FakeNetStatus> Net = New<Corvane::Testing::FakeNetStatus>();

private:
    Event<> _authenticated;
    // A member and not a literal in the getter, because AppId returns a reference that has to stay
    // valid as long as this object lives.
    std::string _appId = "1000001";
};

} // namespace Quadrel::Core::Testing
