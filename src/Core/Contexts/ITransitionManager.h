#pragma once

#include "Core/Contexts/ContextType.h"
#include "Core/Contexts/IContext.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"

namespace Quadrel::Core {

using MasterServiceLocator = Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>;

/// Switches between the login, menu and game screens behind the transition curtain.
class ITransitionManager : public virtual Object
{
public:
    /// Raised with each new context right after its main screen was asked to show.
    virtual Event<std::shared_ptr<IContext>>& OnContextChanged() = 0;
    /// Raised with the previous and the current screen kind once the new main screen is shown.
    virtual Event<ContextType, ContextType>& OnTransitionCompleted() = 0;
    /// Raised when the curtain has gone after a switch.
    virtual Event<>& OnAnimationClosed() = 0;

    virtual void Initialize(std::shared_ptr<MasterServiceLocator> masterServiceLocator) = 0;
    /// `runBeforeClose`, when given, is waited for behind the curtain before the new context is built; only an
    /// animated switch waits for it.
    virtual void Switch(ContextInitializerType target, bool isAnimated, Task<> runBeforeClose = {}) = 0;
};

} // namespace Quadrel::Core
