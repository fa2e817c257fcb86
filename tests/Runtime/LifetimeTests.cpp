/*
 * Checks who keeps an object alive, and what happens to its coroutines, subscriptions and handles
 * when it goes. Worker logs its own end, so the position of "gone" in the log shows whether it
 * outlived a resumption or a call. Tests hold or drop the owner, complete a task or raise an
 * event, and then compare the order of entries.
 */
#include "Runtime/Handle.h"
#include "Support/LoopTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Log = std::vector<std::string>;

class Worker : public virtual Object
{
public:
    Worker(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    // Delegates first, so the log and the name are in place before the event can reach Hear.
    Worker(Log& log, std::string name, Event<int>& event) : Worker(log, std::move(name))
    {
        event.AddForEventLifetime(this, &Worker::Hear);
    }
    ~Worker() override { _log.push_back(_name + " gone"); }

    void Hear(int value) { _log.push_back(_name + " heard " + std::to_string(value)); }

    Task<int> Double(Task<int> input)
    {
        const int value = co_await std::move(input);
        // Uses members after the await, so the owner must still exist whenever this line runs.
        _log.push_back(_name + " resumed");
        co_return 2 * value;
    }

private:
    Log& _log;
    std::string _name;
};

class LifetimeTest : public LoopTest
{
protected:
    Log _log;
    Event<int> _event;
};

TEST_F(LifetimeTest, AnOwnerReleasedDuringAnAwaitLivesUntilItsCoroutineEnds)
{
    const TaskCompletionSource<int> source;
    // The only reference to the worker is a temporary that ends with this statement; from then on
    // the suspended coroutine keeps the worker, until it has returned 42.
    const Task<int> doubled = New<Worker>(_log, "a")->Double(source.GetTask());
    EXPECT_TRUE(_log.empty());
    source.SetResult(21);
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_THAT(_log, ElementsAre("a resumed", "a gone"));
}

TEST_F(LifetimeTest, TheCoroutineOfAnUnsharedOwnerIsCanceledOnceTheOwnerIsGone)
{
    const TaskCompletionSource<int> source;
    // This worker is a plain temporary that nothing can share ownership of, so it dies at the end
    // of the statement and the coroutine is canceled instead of resuming.
    const Task<int> doubled = Worker(_log, "a").Double(source.GetTask());
    source.SetResult(21);
    EXPECT_TRUE(doubled.IsCanceled());
    EXPECT_THAT(_log, ElementsAre("a gone"));
}

TEST_F(LifetimeTest, ACoroutineThatCanNeverResumeLetsGoOfItsOwner)
{
    // The source dies with the statement, so no result can ever arrive. The second source is kept,
    // and its worker stays until the loop is restarted.
    New<Worker>(_log, "orphan")->Double(TaskCompletionSource<int>().GetTask());
    const TaskCompletionSource<int> kept;
    New<Worker>(_log, "waiting")->Double(kept.GetTask());
    Step();
    EXPECT_THAT(_log, ElementsAre("orphan gone"));

    RestartLoop();
    kept.SetResult(1);
    EXPECT_THAT(_log, ElementsAre("orphan gone", "waiting gone"));
}

TEST_F(LifetimeTest, ARaiseWalksASnapshotAndSkipsReceiversThatAreGone)
{
    std::shared_ptr<Worker> removed, released, added;
    _event.AddForEventLifetime([&](int value) {
        if (value != 1)
            return;
        // In the raise under way, the removed listener is still called, the released one is
        // skipped and the added one has to wait for the next raise.
        _event.Remove(removed.get(), &Worker::Hear);
        released.reset();
        added = New<Worker>(_log, "added", _event);
    });
    removed = New<Worker>(_log, "removed", _event);
    released = New<Worker>(_log, "released", _event);

    _event.Raise(1);
    _event.Raise(2);
    EXPECT_THAT(_log, ElementsAre("released gone", "removed heard 1", "added heard 2"));
}

TEST_F(LifetimeTest, AListenerMayReleaseItsOwnerAndTheEvent)
{
    auto event = std::make_unique<Event<int>>();
    auto worker = New<Worker>(_log, "a");
    event->AddForEventLifetime(worker.get(), [&, raw = worker.get()](int value) {
        worker.reset();
        event.reset();
        // The worker's last outside reference and the event are gone by now; the raise itself
        // keeps the worker until the listener returns, hence "a gone" comes last.
        raw->Hear(value);
    });
    event->Raise(7);
    EXPECT_THAT(_log, ElementsAre("a heard 7", "a gone"));
}

TEST_F(LifetimeTest, EachRaiseHasItsOwnWayWithExceptions)
{
    _event.AddForEventLifetime([] { throw Exception("first"); });
    const Worker worker(_log, "a", _event);

    // Raise stops at the throwing listener, so the worker misses 1. RaiseToAll throws after
    // calling the rest, and RaiseGuarded reports the exception without throwing.
    EXPECT_THROW(_event.Raise(1), Exception);
    EXPECT_THROW(_event.RaiseToAll(2), Exception);
    _event.RaiseGuarded(3);
    EXPECT_THAT(_log, ElementsAre("a heard 2", "a heard 3"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("first")));
}

TEST_F(LifetimeTest, HandlesAndWeakCallbacksOutliveTheirObject)
{
    auto worker = New<Worker>(_log, "a");
    const Handle<Worker> handle = worker.get();
    const std::function<void(int)> callback = Weak(worker.get(), &Worker::Hear);
    callback(1);
    EXPECT_EQ(handle->TypeName(), "Worker");

    worker.reset();
    // The weak callback turns into a call without effect, whereas going through the handle throws.
    callback(2);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Hear(3), NullReferenceException);
    EXPECT_THAT(_log, ElementsAre("a heard 1", "a gone"));
}

TEST_F(LifetimeTest, AConstructorThatThrowsLeavesNoSubscription)
{
    struct Failing : Worker
    {
        // The base constructor has subscribed already when this throws.
        Failing(Log& log, Event<int>& event) : Worker(log, "a", event) { throw Exception("no"); }
    };
    EXPECT_THROW(New<Failing>(_log, _event), Exception);
    EXPECT_FALSE(_event.HasListeners());
}

} // namespace
