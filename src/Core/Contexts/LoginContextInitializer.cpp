/*
 * Makes the login screen in two steps: a locator bound to the master locator under the `Login`
 * key, with no services added here, then the context over it.
 */
#include "Core/Contexts/LoginContextInitializer.h"

#include "Core/Contexts/BindContext.h"
#include "Core/Contexts/LoginContext.h"
namespace Quadrel::Core {

std::shared_ptr<IContextInitializer::Locator>
LoginContextInitializer::Initialize(const std::shared_ptr<Master>& masterServiceLocator)
{
    return BindContext(ContextInitializerType::Login, masterServiceLocator);
}

std::shared_ptr<IContext> LoginContextInitializer::CreateContext(const std::shared_ptr<Locator>& contextServiceLocator)
{
    return New<LoginContext>(contextServiceLocator);
}

} // namespace Quadrel::Core
