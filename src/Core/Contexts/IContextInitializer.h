#pragma once

#include "Core/Contexts/ContextType.h"
#include "Core/Contexts/IContext.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"

namespace Quadrel::Core {

/// Builds one screen context: its locator, bound to that context with the master context as parent and holding the
/// screen's own services, and then the context itself over that locator.
class IContextInitializer : public virtual Object
{
public:
    using Locator = Pellacor::ServiceLocating::IServiceLocator;
    using Master = Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>;

    virtual std::shared_ptr<Locator> Initialize(const std::shared_ptr<Master>& masterServiceLocator) = 0;
    virtual std::shared_ptr<IContext> CreateContext(const std::shared_ptr<Locator>& contextServiceLocator) = 0;
};

} // namespace Quadrel::Core
