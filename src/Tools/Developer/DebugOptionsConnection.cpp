/*
 * Prepares the disconnect action once, on construction, and hands out a copy with each list of
 * operations.
 */
#include "Tools/Developer/DebugOptionsConnection.h"

#include "Core/Remote/IRemoteLayer.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Tools {

using namespace Quadrel::Core;

DebugOptionsConnection::DebugOptionsConnection(const Locator& locator)
{
    // Holds only a handle: once the remote layer is gone, pressing the button does nothing.
    _disconnect = [remote = Handle<IRemoteLayer>(locator.Get<IRemoteLayer>())] {
        if (const auto live = remote.Lock())
            live->Disconnect(false);
    };
}

std::vector<DebugOperation> DebugOptionsConnection::Operations()
{
    return {{"Disconnect", _disconnect}};
}

} // namespace Quadrel::Tools
