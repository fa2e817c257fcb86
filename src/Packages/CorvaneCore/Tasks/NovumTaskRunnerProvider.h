#pragma once

#include "Packages/CorvaneCore/Tasks/INovumTaskRunner.h"
#include "Packages/CorvaneCore/Tasks/NovumTaskRunnerComponent.h"

namespace Corvane::Core {

/// Hands out the runner, for code that only needs to start routines.
class NovumTaskRunnerProvider
{
public:
    static INovumTaskRunner& Get() { return NovumTaskRunnerComponent::GetOrCreateInstance(); }
};

} // namespace Corvane::Core
