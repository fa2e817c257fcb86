#pragma once

#include "Core/Contexts/IContextInitializer.h"

namespace Quadrel::Core {

/// The locator of one screen context over the master locator, with the master context as parent.
std::shared_ptr<IContextInitializer::Locator>
BindContext(ContextInitializerType context, const std::shared_ptr<IContextInitializer::Master>& masterServiceLocator);

class LoginContextInitializer final : public IContextInitializer
{
public:
    std::shared_ptr<Locator> Initialize(const std::shared_ptr<Master>& masterServiceLocator) override;
    std::shared_ptr<IContext> CreateContext(const std::shared_ptr<Locator>& contextServiceLocator) override;
};

class MenuContextInitializer final : public IContextInitializer
{
public:
    std::shared_ptr<Locator> Initialize(const std::shared_ptr<Master>& masterServiceLocator) override;
    std::shared_ptr<IContext> CreateContext(const std::shared_ptr<Locator>& contextServiceLocator) override;
};

} // namespace Quadrel::Core
