/*
 * Makes a new locator on each call, bound to the given context, and hands it the master as a
 * Handle instead of a shared pointer.
 */
#include "Core/Contexts/BindContext.h"

#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

std::shared_ptr<IContextInitializer::Locator>
BindContext(ContextInitializerType context, const std::shared_ptr<IContextInitializer::Master>& masterServiceLocator)
{
    return New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
        context, Handle<IContextInitializer::Master>(masterServiceLocator));
}

} // namespace Quadrel::Core
