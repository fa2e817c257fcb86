#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Core {

bool ThreadDispatcherBase::CheckNotDisposed() const
{
    return static_cast<bool>(Preconditions::False(_isDisposed, "disposed"));
}

void Detail::RunDropping(const Action& action) noexcept
{
    try {
        if (action)
            action();
    } catch (...) {
        // Dropped without a report, as the dispatchers promise.
    }
}

} // namespace Corvane::Core
