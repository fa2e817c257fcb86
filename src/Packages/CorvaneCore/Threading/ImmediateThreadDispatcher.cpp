/*
 * Runs each action inside the Invoke call itself, so disposal has no queue to wait for.
 */
#include "Packages/CorvaneCore/Threading/ImmediateThreadDispatcher.h"

namespace Corvane::Core {

void ImmediateThreadDispatcher::Invoke(Action action)
{
    if (CheckNotDisposed())
        Detail::RunDropping(action);
}

void ImmediateThreadDispatcher::OnDispose([[maybe_unused]] bool disposing)
{
    MarkDisposed();
}

} // namespace Corvane::Core
