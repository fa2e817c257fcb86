#include "Packages/CorvaneCore/Preconditions/Assert.h"

#include <mutex>

namespace Corvane::Core {
namespace {

struct AssertState
{
    std::mutex Mutex;
    Assert::Callback Callback;
};

AssertState& State()
{
    static AssertState state;
    return state;
}

} // namespace

void Assert::EnableAssertCallback(Callback callback)
{
    const std::scoped_lock lock(State().Mutex);
    State().Callback = std::move(callback);
}

void Assert::DisableAssertCallback()
{
    const std::scoped_lock lock(State().Mutex);
    State().Callback = nullptr;
}

void Assert::Raise(const std::string& message)
{
    AssertionException failure("Assertion Failed! " + message);
    const std::scoped_lock lock(State().Mutex);
    if (!State().Callback)
        throw failure;
    State().Callback(failure);
}

} // namespace Corvane::Core
