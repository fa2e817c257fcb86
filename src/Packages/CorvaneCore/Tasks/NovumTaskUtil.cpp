#include "Packages/CorvaneCore/Tasks/NovumTaskUtil.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Core {
namespace {

struct Routine
{
    NovumRoutine Step;
    TaskCompletionSource<bool> Completion;
    CancellationToken Token;
    SubscriptionId Registration = SubscriptionId::None;
};

/// Advances the routines once a frame. Lives with the run of the app.
class NovumTaskRunner final : public Object
{
public:
    NovumTaskRunner() { _frames = MainLoop::Current().OnUpdate.Add(this, &NovumTaskRunner::Update); }
    ~NovumTaskRunner() override { Cleanup(); }

    Task<bool> Start(NovumRoutine step, CancellationToken token)
    {
        std::uint64_t id = 0;
        Routine routine{.Step = std::move(step), .Completion = {}, .Token = token};
        const Task<bool> task = routine.Completion.GetTask();
        {
            const std::scoped_lock lock(_mutex);
            if (!Preconditions::False(_routines.size() >= NovumTaskUtil::MaxNovumCoroutines,
                                      "Too many Novum coroutines are created {0}", _routines.size()))
                return Task<bool>::FromException(InvalidOperationException("Too many Novum coroutines are created."));
            id = ++_lastId;
            _routines.emplace(id, std::move(routine));
        }
        const SubscriptionId registration = token.Register([id, handle = Handle<NovumTaskRunner>(this)] {
            if (const auto runner = handle.Lock())
                runner->Cancel(id);
        });
        const std::scoped_lock lock(_mutex);
        if (const auto found = _routines.find(id); found != _routines.end())
            found->second.Registration = registration;
        return task;
    }

    void Cleanup()
    {
        std::map<std::uint64_t, Routine> stopped;
        {
            const std::scoped_lock lock(_mutex);
            stopped.swap(_routines);
        }
        for (auto& [id, routine] : stopped) {
            routine.Token.Unregister(routine.Registration);
            routine.Completion.TrySetCanceled();
        }
    }

private:
    void Cancel(std::uint64_t id)
    {
        std::optional<Routine> canceled = Take(id);
        if (canceled)
            canceled->Completion.TrySetCanceled();
    }

    std::optional<Routine> Take(std::uint64_t id)
    {
        const std::scoped_lock lock(_mutex);
        const auto found = _routines.find(id);
        if (found == _routines.end())
            return std::nullopt;
        Routine routine = std::move(found->second);
        _routines.erase(found);
        return routine;
    }

    void Update()
    {
        std::vector<std::pair<std::uint64_t, NovumRoutine>> steps;
        {
            const std::scoped_lock lock(_mutex);
            for (const auto& [id, routine] : _routines)
                steps.emplace_back(id, routine.Step);
        }
        for (auto& [id, step] : steps) {
            bool goesOn = false;
            std::exception_ptr failure;
            try {
                goesOn = step();
            } catch (...) {
                failure = std::current_exception();
            }
            if (goesOn && !failure)
                continue;
            if (auto finished = Take(id)) {
                finished->Token.Unregister(finished->Registration);
                if (failure)
                    finished->Completion.TrySetException(failure);
                else
                    finished->Completion.TrySetResult(true);
            }
        }
    }

    std::mutex _mutex;
    std::map<std::uint64_t, Routine> _routines;
    std::uint64_t _lastId = 0;
    SubscriptionId _frames;
};

} // namespace

Task<bool> NovumTaskUtil::RunNovumCoroutine(NovumRoutine routine, CancellationToken cancellationToken)
{
    if (cancellationToken.IsCanceled())
        return Task<bool>::Canceled();
    return RunScoped<NovumTaskRunner>().Start(std::move(routine), std::move(cancellationToken));
}

void NovumTaskUtil::Cleanup()
{
    if (MainLoop::Exists())
        RunScoped<NovumTaskRunner>().Cleanup();
}

} // namespace Corvane::Core
