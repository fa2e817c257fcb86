/*
 * Checks for disposal, then hands the work to a script object that shares this dispatcher's
 * heartbeat and runs once per frame. The constructing thread's id goes to the script and decides
 * which calls run at once. Disposal and destruction both end in the script's `Destroy`, which acts
 * only the first time.
 */
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"

#include "Packages/CorvaneCore/Threading/NovumThreadDispatcherScript.h"

namespace Corvane::Core {

NovumThreadDispatcher::NovumThreadDispatcher() :
    _heartBeat(New<ManualHeartBeat>()),
    _script(New<NovumThreadDispatcherScript>(_heartBeat, std::this_thread::get_id()))
{}

NovumThreadDispatcher::~NovumThreadDispatcher()
{
    // Others may still hold the script through `Script()`, so letting go of it would not be enough
    // to stop its frames.
    _script->Destroy();
}

void NovumThreadDispatcher::Invoke(Action action)
{
    if (CheckNotDisposed())
        _script->Invoke(std::move(action));
}

std::shared_ptr<ITimer> NovumThreadDispatcher::StartTimer(TimeSpan delay, Action action)
{
    if (!CheckNotDisposed())
        return nullptr;
    return _script->StartTimer(delay, std::move(action));
}

std::shared_ptr<IHeartBeat> NovumThreadDispatcher::GenerateHeartBeat()
{
    if (!CheckNotDisposed())
        return nullptr;
    return _heartBeat;
}

void NovumThreadDispatcher::OnDispose(bool disposing)
{
    if (IsDisposed())
        return;
    MarkDisposed();
    if (disposing)
        _script->Destroy();
}

} // namespace Corvane::Core
