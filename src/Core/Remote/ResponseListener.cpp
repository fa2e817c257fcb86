/*
 * Calls the listener's action, skipping it once the owner is gone and pinning the owner's lifetime
 * meanwhile.
 */
#include "Core/Remote/ResponseListener.h"

namespace Quadrel::Core {

void ResponseListener::Trigger(IResponse& reply) const
{
    if (_owner && _lifetime.expired())
        return;
    const auto pin = _lifetime.lock();
    _action(reply);
}

} // namespace Quadrel::Core
