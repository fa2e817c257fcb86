#include "Packages/CorvaneAds/Managed/ReportService.h"

#include "Packages/CorvaneAds/Managed/ReportRequest.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"

#include <cmath>
#include <exception>

namespace Corvane::Ads::Managed {
namespace {

std::atomic<bool> testMode = false;

/// Runs `step` on the main thread once `task` has ended, however it ended, unless the service is gone. An error of
/// the step is logged.
template <class T, class Step>
void ContinueOnMainThread(const Runtime::Task<T>& task, const std::weak_ptr<ReportService>& service, Step step)
{
    task.ContinueOnMainThread([service, step = std::move(step)](const Runtime::Task<T>& done) mutable {
        const auto self = service.lock();
        if (!self)
            return;
        try {
            step(*self, done);
        } catch (const std::exception& error) {
            AdLogger::Error(std::string(ReportService::LOG_TAG) + ": " + error.what());
        }
    });
}

std::string ErrorText(const Runtime::Detail::TaskBase& task)
{
    try {
        if (const std::exception_ptr error = task.Error())
            std::rethrow_exception(error);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown error";
}

} // namespace

ReportService::ReportService(std::shared_ptr<const InitializationConfiguration> config,
                             std::shared_ptr<ILocalStorageService> localStorageService, AdEngineEndpoint endpoint) :
    _config(std::move(config)), _localStorageService(std::move(localStorageService)), _endpoint(std::move(endpoint))
{
    if (_config) {
        _autoFlushInterval = _config->GetConfig("autoFlushInterval", std::int32_t{DEFAULT_AUTO_FLUSH_INTERVAL});
        _shouldReportEvents = _config->GetConfig("shouldReportEvents", true);
    }
}

ReportService::~ReportService()
{
    Runtime::MainLoop::Unschedule(_autoFlushTimeoutTask);
    Runtime::MainLoop::Unschedule(_retryTask);
}

void ReportService::SetTestMode(bool flag)
{
    testMode = flag;
}

bool ReportService::TestMode()
{
    return testMode;
}

void ReportService::Start()
{
    if (auto* store = dynamic_cast<IAdService*>(_localStorageService.get()))
        store->Start();
    _started = true;
    std::vector<ReportEvent> startupEvents = std::move(_startupEvents);
    _startupEvents.clear();
    for (ReportEvent& event : startupEvents)
        RecordEvent(std::move(event), false);
    SendEvents();
}

void ReportService::Destroy()
{
    if (TestMode())
        _startupEvents.clear();
    if (auto* store = dynamic_cast<IAdService*>(_localStorageService.get()))
        store->Destroy();
    Runtime::MainLoop::Unschedule(std::exchange(_autoFlushTimeoutTask, Runtime::TimerId::None));
    Runtime::MainLoop::Unschedule(std::exchange(_retryTask, Runtime::TimerId::None));
}

void ReportService::Record(const std::string& type, Core::VariantMap& fields, const LineItem* lineItem,
                           bool shouldFlush)
{
    RecordEvent(ReportEvent(type, &fields, lineItem), shouldFlush);
}

void ReportService::RecordEvent(ReportEvent event, bool shouldFlush)
{
    AdLogger::Trace(std::string(LOG_TAG) + ": Event " + event.CustomFields + " Uploaded " +
                    (_shouldReportEvents ? "True" : "False"));
    if (!_shouldReportEvents)
        return;
    if (!_started) {
        _startupEvents.push_back(std::move(event));
        return;
    }
    ContinueOnMainThread(_localStorageService->AddEvent(std::move(event)), weak_from_this(),
                         [shouldFlush](ReportService& self, const Runtime::Task<>&) {
                             if (!shouldFlush)
                                 return;
                             if (self._flushing.load())
                                 self._flushAgain = true;
                             else
                                 self.SendEvents();
                         });
}

void ReportService::SendEvents()
{
    _flushing.store(true);
    _flushAgain = false;
    SendEventsScheduler();
    ContinueOnMainThread(_localStorageService->GetNonPendingEvents(), weak_from_this(),
                         [](ReportService& self, const Runtime::Task<std::optional<ReportEvents>>& done) {
                             if (done.IsFaulted())
                                 AdLogger::Error(std::string(LOG_TAG) +
                                                 ": Reading the events to upload failed: " + ErrorText(done));
                             if (!done.IsSucceeded() || !done.Result() || done.Result()->empty()) {
                                 // Ends as for an empty list, so later urgent events still start uploads.
                                 self.EndCycle();
                                 return;
                             }
                             self.UploadBatch(*done.Result());
                         });
}

void ReportService::SendEventsScheduler()
{
    if (_autoFlushInterval < 0)
        return;
    Runtime::MainLoop::Unschedule(_autoFlushTimeoutTask);
    _autoFlushTimeoutTask =
        Runtime::MainLoop::Schedule(Runtime::TimeSpan::FromSeconds(_autoFlushInterval), [service = weak_from_this()] {
            if (const auto self = service.lock())
                self->OnAutoFlushTimer();
        });
}

void ReportService::OnAutoFlushTimer()
{
    _autoFlushTimeoutTask = Runtime::TimerId::None;
    if (!_flushing.load()) {
        SendEvents();
        return;
    }
    // A cycle is running: starting another would upload or clear its batch. Go again when it ends.
    _flushAgain = true;
    SendEventsScheduler();
}

void ReportService::UploadBatch(ReportEvents events)
{
    for (ReportEvent& event : events)
        event.Pending = true;
    ContinueOnMainThread(
        _localStorageService->SetEventsPending(events), weak_from_this(),
        [events](ReportService& self, const Runtime::Task<>& marked) mutable {
            if (marked.IsFaulted()) {
                // Unmarked rows would survive the success handling and go out again with the next cycle.
                AdLogger::Error(std::string(LOG_TAG) + ": Marking the events pending failed: " + ErrorText(marked));
                self._localStorageService->ResetPendingOnAllEvents();
                self.EndCycle();
                return;
            }
            if (TestMode()) {
                self.HandleUploadEventsSuccess();
                return;
            }
            try {
                const auto request = std::make_shared<ReportRequest>(self._endpoint);
                const std::weak_ptr<ReportService> service = self.weak_from_this();
                request->Execute(
                    events,
                    [service] {
                        if (const auto owner = service.lock())
                            owner->HandleUploadEventsSuccess();
                    },
                    [service, events](const std::optional<std::string>& error) {
                        if (const auto owner = service.lock())
                            owner->HandleUploadEventsFailure(events, error);
                    },
                    0);
            } catch (const std::exception& error) {
                AdLogger::Error(std::string(LOG_TAG) + ": Error occured making report call " + error.what());
                self._localStorageService->ResetPendingOnAllEvents();
                self.EndCycle();
            }
        });
}

void ReportService::HandleUploadEventsSuccess()
{
    ContinueOnMainThread(_localStorageService->DeletePendingEvents(), weak_from_this(),
                         [](ReportService& self, const Runtime::Task<>&) {
                             self._reportRequestAttempts = 0;
                             self._backoffReads = 0;
                             self.EndCycle();
                         });
}

void ReportService::HandleUploadEventsFailure(ReportEvents events, const std::optional<std::string>& error)
{
    AdLogger::Error("[ReportService] HandleUploadEventsFailure error: " + error.value_or(""));
    _localStorageService->UpdateEventsAttemptCount(std::move(events));
    _localStorageService->DeleteExpiredEvents();
    ContinueOnMainThread(_localStorageService->ResetPendingOnAllEvents(), weak_from_this(),
                         [](ReportService& self, const Runtime::Task<>&) {
                             if (self._reportRequestAttempts >= MAX_ATTEMPTS) {
                                 self._flushing.store(false);
                                 return;
                             }
                             const double wait = std::trunc(self.NextBackoffSeconds());
                             ++self._reportRequestAttempts;
                             // The cycle stays in progress during the wait.
                             self._retryTask = Runtime::MainLoop::Schedule(
                                 Runtime::TimeSpan::FromMilliseconds(wait * 1000), [service = self.weak_from_this()] {
                                     if (const auto owner = service.lock()) {
                                         owner->_retryTask = Runtime::TimerId::None;
                                         owner->SendEvents();
                                     }
                                 });
                         });
}

void ReportService::EndCycle()
{
    const bool again = _flushAgain;
    _flushing.store(false);
    if (again)
        SendEvents();
}

double ReportService::NextBackoffSeconds()
{
    const double value = _backoffReads == 0 ? 0 : std::pow(EXPONENTIAL_BACKOFF_BASE, _backoffReads - 1);
    ++_backoffReads;
    return value;
}

} // namespace Corvane::Ads::Managed
