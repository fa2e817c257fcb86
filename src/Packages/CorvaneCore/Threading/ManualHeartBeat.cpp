/*
 * Each pump raises this heartbeat's own event once, through a `Detail` helper.
 */
#include "Packages/CorvaneCore/Threading/ManualHeartBeat.h"

#include "Packages/CorvaneCore/Threading/TimerHeartBeat.h"

namespace Corvane::Core {

void ManualHeartBeat::Pump()
{
    Detail::RaiseHeartBeat(_heartBeat);
}

} // namespace Corvane::Core
