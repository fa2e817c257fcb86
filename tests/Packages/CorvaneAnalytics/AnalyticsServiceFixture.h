#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsService.h"
#include "Packages/CorvaneCore/Lifecycle/ApplicationLifecycle.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "tests/Packages/CorvaneAnalytics/AnalyticsFixture.h"

namespace Corvane::Testing {

/// The analytics service over the direct tracking client, with preferences that outlive a "kill": `Restart` drops
/// the service without shutting it down and builds a new one on the same preferences and clock.
class AnalyticsServiceFixture : public AnalyticsFixture
{
protected:
    using Service = Metrics::Analytics::AnalyticsService;

    AnalyticsServiceFixture() { Build(); }

    void Build()
    {
        auto settings = Metrics::Analytics::AnalyticsSettings::Builder("app-7", "1.2.3", _device);
        if (_configure)
            _configure(settings);
        _state = New<Metrics::Analytics::SharedState>(settings.Build(), MakeDirect(), _preferences, _device);
        _hooks = New<Metrics::Analytics::AnalyticsHooks>();
        _sampler = New<Metrics::Analytics::AnalyticsSampler>(_state->Settings->TrackNonCritical);
        _telemetry = New<Metrics::Analytics::AnalyticsTelemetry>(_state->Settings->Telemetry, _state,
                                                                 _state->TrackService, [] { return TimeSpan(); });
        _service = New<Service>(Service::Collaborators{.State = _state,
                                                       .Hooks = _hooks,
                                                       .Sampler = _sampler,
                                                       .Telemetry = _telemetry,
                                                       .ServiceClient = _client,
                                                       .Lifecycle = _lifecycle,
                                                       .DeviceInfo = _device});
    }

    /// The process ends without a word to the service.
    void Restart()
    {
        _service.reset();
        _lifecycle = New<Core::ApplicationLifecycle>();
        Forget();
        Build();
    }

    /// Fails the requests still open and forgets every request so far.
    void Forget()
    {
        _web->CancelUnanswered();
        Step();
        _web->Requests.clear();
    }

    /// "kingdom phylum value" of each count of `counter`, oldest first.
    std::vector<std::string> Counts(std::string_view counter)
    {
        std::vector<std::string> counts;
        for (const auto& body : Sent("track/logCount"))
            if (Text(body, "counter") == "\"" + std::string(counter) + "\"")
                counts.push_back(Unquoted(Text(body, "kingdom")) + " " + Unquoted(Text(body, "phylum")) + " " +
                                 Text(body, "value"));
        return counts;
    }

    /// Answers every request to `path` so far as a success.
    void Accept(std::string_view path)
    {
        for (const auto& request : _web->Requests)
            if (request->Url().ends_with(path) && !request->IsAnswered())
                request->Reply(200, "true");
        Step();
    }

    std::string StoredLong(std::string_view name)
    {
        return std::to_string(_preferences->GetLong(_service->KeyOf(name), 0));
    }

    static std::string Unquoted(std::string text)
    {
        if (text.size() >= 2 && text.front() == '"')
            return text.substr(1, text.size() - 2);
        return text == "null" ? "" : text;
    }

    std::function<void(Metrics::Analytics::AnalyticsSettings::Builder&)> _configure;
    std::shared_ptr<Core::DeviceInfoDefault> _device = New<Core::DeviceInfoDefault>();
    std::shared_ptr<Core::InMemoryPreferences> _preferences = New<Core::InMemoryPreferences>();
    std::shared_ptr<Core::ApplicationLifecycle> _lifecycle = New<Core::ApplicationLifecycle>();
    std::shared_ptr<Metrics::Analytics::SharedState> _state;
    std::shared_ptr<Metrics::Analytics::AnalyticsHooks> _hooks;
    std::shared_ptr<Metrics::Analytics::AnalyticsSampler> _sampler;
    std::shared_ptr<Metrics::Analytics::AnalyticsTelemetry> _telemetry;
    std::shared_ptr<Service> _service;
};

} // namespace Corvane::Testing
