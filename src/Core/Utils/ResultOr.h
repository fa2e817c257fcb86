#pragma once

#include "Runtime/Task.h"

namespace Quadrel::Core {

/// The result of `call`, or `fallback` when the call faulted or was cancelled: for the service calls whose every
/// failure the caller treats alike.
template <class T> Runtime::Task<T> ResultOr(Runtime::Task<T> call, T fallback)
{
    co_await call.Callback([](const Runtime::Task<T>&) {});
    co_return call.IsSucceeded() ? call.Result() : fallback;
}

} // namespace Quadrel::Core
