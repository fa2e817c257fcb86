#pragma once

#include "Core/Utils/Events/Error.h"

namespace Quadrel::Core {

/// What an operation of a game service completes with: its value, or the error that it failed with. The task itself
/// always succeeds; test `Error` before reading `SuccessValue`.
template <class T> struct TaskResult
{
    T SuccessValue{};
    ErrorPtr Error;

    bool IsSuccess() const { return Error == nullptr; }
};

} // namespace Quadrel::Core
