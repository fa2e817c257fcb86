/*
 * Runs the callback inside `Execute` and reports completion before returning.
 */
#include "Core/Utils/Events/QueueableActionEvent.h"

namespace Quadrel::Core {

void QueueableActionEvent::Execute()
{
    _act();
    OnEventCompleted();
}

} // namespace Quadrel::Core
