/*
 * Keeps report events in an SQLite-backed database without blocking the caller. Each operation is
 * wrapped by `Run` into an action for one `SerialQueue`, which carries the actions out in the
 * order they were posted, and the caller gets a task that completes with the result or the
 * exception. The database pointer, its lock and the queue sit in one `Shared` block owned jointly
 * by the service and every queued action. `Start` fills the database pointer and `Destroy` clears
 * it, and each action checks it under the lock when it runs.
 */
#include "Packages/CorvaneAds/Managed/LocalStorageService.h"

#include "Packages/CorvaneAds/Managed/ILocalStorageService.h"
#include "Packages/CorvaneAds/Managed/ZuvaDatabase.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/MainLoop.h"

#include <deque>
#include <sqlite3.h>
#include <stdexcept>

namespace Corvane::Ads::Managed {
namespace {

/// Runs queued actions one at a time and in order on the run's background workers.
class SerialQueue : public std::enable_shared_from_this<SerialQueue>
{
public:
    // Only the post that finds no drain running starts one. If three actions are posted while a
    // drain is busy, they just join the queue and that same drain takes them in turn.
    void Post(Runtime::Action action)
    {
        {
            const std::scoped_lock lock(_mutex);
            _queue.push_back(std::move(action));
            if (_draining)
                return;
            _draining = true;
        }
        // Posted after the mutex is released, and with a shared pointer to the queue, so that the
        // queue lives until the drain ends.
        Runtime::MainLoop::PostToWorker([self = shared_from_this()] { self->Drain(); });
    }

private:
    void Drain()
    {
        for (;;) {
            Runtime::Action action;
            {
                const std::scoped_lock lock(_mutex);
                if (_queue.empty()) {
                    // Cleared under the same lock as the test for an empty queue. Otherwise a
                    // `Post` in between would see a drain still marked as running, start none, and
                    // leave its action waiting.
                    _draining = false;
                    return;
                }
                action = std::move(_queue.front());
                _queue.pop_front();
            }
            // Runs without the mutex, so other threads can go on posting and the action itself may
            // post without locking itself out.
            action();
        }
    }

    std::mutex _mutex;
    std::deque<Runtime::Action> _queue;
    bool _draining = false;
};

} // namespace

// Queued actions hold this block rather than the service, so they can still finish after the
// service has been destroyed.
struct LocalStorageService::Shared
{
    std::mutex Lock;
    std::shared_ptr<ZuvaDatabase> Database;
    std::shared_ptr<SerialQueue> Worker = std::make_shared<SerialQueue>();
};

LocalStorageService::LocalStorageService(std::filesystem::path dataFolder) :
    _path(std::move(dataFolder) / ZuvaDatabase::DATABASE_NAME), _shared(std::make_shared<Shared>())
{}

LocalStorageService::~LocalStorageService() = default;

// The mutex held by every database step. While a caller holds it no step runs, and that caller
// must not call `Start` or `Destroy`, which lock it too.
std::mutex& LocalStorageService::GetLock()
{
    return _shared->Lock;
}

void LocalStorageService::Start()
{
    {
        const std::scoped_lock lock(_shared->Lock);
        // A second `Start` keeps the open database and does not clear the pending marks again.
        if (_shared->Database)
            return;
        try {
            _shared->Database = std::make_shared<ZuvaDatabase>(_path.string());
        } catch (const std::exception& error) {
            AdLogger::Error(std::string("LocalStorageService Start: ") + error.what());
            // After a failed open the pointer stays null, so later operations complete with empty
            // results, and another `Start` may try again.
            return;
        }
    }
    // Queued before anything the caller does next, so no batch marked by a later upload is cleared by it.
    ResetPendingOnAllEvents().Forget();
}

// Waits for a step in progress. Actions still queued then find no database, but their tasks
// complete all the same.
void LocalStorageService::Destroy()
{
    const std::scoped_lock lock(_shared->Lock);
    _shared->Database.reset();
}

// Posts one step and returns the task for it. The database is looked up when the step runs, not
// when it is posted, so a step queued before `Destroy` may be skipped.
template <class T, class Step> Runtime::Task<T> LocalStorageService::Run(Step step)
{
    const Runtime::TaskCompletionSource<T> source;
    _shared->Worker->Post([shared = _shared, source, step = std::move(step)]() mutable {
        try {
            const std::scoped_lock lock(shared->Lock);
            if constexpr (std::is_void_v<T>) {
                if (shared->Database)
                    step(*shared->Database);
                source.TrySetResult();
            } else {
                // Without a database the result is a default `T`, which for the optional event
                // lists means none.
                source.TrySetResult(shared->Database ? T(step(*shared->Database)) : T());
            }
        } catch (...) {
            // Hands the exception to whoever awaits the task, which also keeps it from ending the
            // drain and stranding later actions.
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

Runtime::Task<> LocalStorageService::AddEvent(ReportEvent event)
{
    return Run<void>([event = std::move(event)](ZuvaDatabase& database) mutable { database.InsertEvent(event); });
}

Runtime::Task<> LocalStorageService::DeletePendingEvents()
{
    return Run<void>([](ZuvaDatabase& database) { database.DeleteAllPendingEvents(); });
}

Runtime::Task<std::optional<ReportEvents>> LocalStorageService::GetAllReportEvents()
{
    return Run<std::optional<ReportEvents>>([](ZuvaDatabase& database) { return database.GetAllReportEvents(); });
}

Runtime::Task<std::optional<ReportEvents>> LocalStorageService::GetNonPendingEvents()
{
    return Run<std::optional<ReportEvents>>(
        [](ZuvaDatabase& database) { return database.GetAllNonPendingReportEvents(); });
}

Runtime::Task<> LocalStorageService::ResetPendingOnAllEvents()
{
    return Run<void>([](ZuvaDatabase& database) { database.ResetPendingOnAllEvents(); });
}

Runtime::Task<> LocalStorageService::SetEventsPending(ReportEvents events)
{
    // Mutable so that the captured events can be moved on instead of copied; the step is run just
    // once.
    return Run<void>([events = std::move(events)](ZuvaDatabase& database) mutable {
        database.UpdatePendingOnEvents(std::move(events), true);
    });
}

Runtime::Task<> LocalStorageService::UpdateEventsAttemptCount(ReportEvents events)
{
    return Run<void>([events = std::move(events)](ZuvaDatabase& database) mutable {
        database.UpdateEventsAttemptCount(std::move(events));
    });
}

Runtime::Task<> LocalStorageService::DeleteExpiredEvents()
{
    return Run<void>([](ZuvaDatabase& database) { database.DeleteExpiredEvents(); });
}

Runtime::Task<> LocalStorageService::ClearStorage()
{
    return Run<void>([](ZuvaDatabase& database) { database.ClearStorage(); });
}

} // namespace Corvane::Ads::Managed
