#pragma once

#include "Runtime/IDisposable.h"

#include <memory>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IContext;

/// Warns of an announced server restart and, when the connection drops after the announced time, shows the
/// server-update screen in place of the "disconnected" popup.
class IServerUpdateManager : public IDisposable
{
public:
    /// The game context hands itself and its locator in, so that the screen is built there.
    virtual void SetContextAndLocator(std::shared_ptr<IContext> context,
                                      std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator) = 0;
    /// True from the end of the announced countdown until the reconnect after it.
    virtual bool IsServerRestart() const = 0;
};

} // namespace Quadrel::Core
