/*
 * Declares the login screen's initializer; the locator that `Initialize` returns is what
 * `CreateContext` builds the context on.
 */
#pragma once

#include "Core/Contexts/IContextInitializer.h"

namespace Quadrel::Core {

class LoginContextInitializer final : public IContextInitializer
{
public:
    std::shared_ptr<Locator> Initialize(const std::shared_ptr<Master>& masterServiceLocator) override;
    std::shared_ptr<IContext> CreateContext(const std::shared_ptr<Locator>& contextServiceLocator) override;
};

} // namespace Quadrel::Core
